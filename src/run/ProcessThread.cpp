#include "run/ProcessThread.h"

ProcessThread::ProcessThread() { SetStackSize(DefaultStackSize); }

// The run's body comes with the run itself; until then a started run
// thread ends at once.
void ProcessThread::Event_Run() {}
