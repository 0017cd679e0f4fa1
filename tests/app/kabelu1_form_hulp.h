#pragma once
// The one calculation form of a test run, made on first use, as the program makes it once.
#include "app/kabelu1_form.h"
#include "kabelu1_testomgeving.h"

inline Tkabelu1_form& kabelu1_testform() {
  if (!kabelu1_form) {
    kabelu1_beginstand();
    new Tkabelu1_form;  // the form registers itself as kabelu1_form
  }
  return *kabelu1_form;
}
