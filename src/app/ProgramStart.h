#ifndef PROGRAMSTART_H
#define PROGRAMSTART_H

//! Runs the program from the process's arguments: builds the application object and the first
//! main window with its splash, an empty worksheet and the command line, then runs the event
//! loop until the last main window has closed. Returns the loop's exit code.
int startProgram(int &argc, char **argv);

#endif // PROGRAMSTART_H
