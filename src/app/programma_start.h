#pragma once
// The program body: from process start to the running message loop.
class QApplication;
class Tkabelmnu_form;

struct Opstartkeuzes {
  bool installeren = true;  // run the installation set-up (once per process)
};

// Creates the windows, prepares settings and folders, asks the first-run questions, starts a new
// calculation, opens a project named on the command line and shows the main window. Null when the user
// ended the program on the way (first-run dialog, second instance).
Tkabelmnu_form* opstarten(const Opstartkeuzes& keuzes = {});

// opstarten and then the message loop; the process's exit code.
int programma_start(QApplication& app);

// Makes the calculation form, places it in the main window (invisible until the end of the start-up) and
// connects the two windows' commands.
void koppel_berekeningsform(Tkabelmnu_form& hoofd);

// Makes the engineering tools' windows (calculator, converter, arc flash) and hands them to the main
// window's and the calculation form's commands.
void installeer_gereedschap();
