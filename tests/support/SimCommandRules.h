#ifndef SIMCOMMANDRULES_H
#define SIMCOMMANDRULES_H

class SimRuleStore;

// Six if-then rules of a controller, set as the rule records of the wire tables (rules 2 and
// 7 stay empty): input 1 high with a lock-out and a timed output 1; Monday 07:30 restart;
// an alarm on a message; counter 2 status message; analog 1 within 4 to 20 switching output 2;
// restart with output 1 after 20 000 001 ms for 3 000 000 ms and an alarm.
void seedExampleRules(SimRuleStore &rules);

#endif // SIMCOMMANDRULES_H
