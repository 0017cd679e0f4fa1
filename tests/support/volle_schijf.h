#pragma once
// A full disk for one scope: files of this process cannot grow beyond `grens` bytes (writes beyond it
// fail with "File too large"), so a test can watch a save or a copy fail half-way.
#include <sys/resource.h>

#include <csignal>

class VolleSchijf {
 public:
  explicit VolleSchijf(rlim_t grens) {
    getrlimit(RLIMIT_FSIZE, &vorige_);
    vorig_signaal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    rlimit r = vorige_;
    r.rlim_cur = grens;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~VolleSchijf() {
    setrlimit(RLIMIT_FSIZE, &vorige_);
    std::signal(SIGXFSZ, vorig_signaal_);
  }
  VolleSchijf(const VolleSchijf&) = delete;
  VolleSchijf& operator=(const VolleSchijf&) = delete;

 private:
  rlimit vorige_{};
  void (*vorig_signaal_)(int) = nullptr;
};
