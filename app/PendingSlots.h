#ifndef PENDINGSLOTS_H
#define PENDINGSLOTS_H

// The window's connections whose slot no page has yet. Every other connection is made
// pointer-to-member, so that a misspelt slot does not compile; these are made by name and
// only once the slot exists. A page that adds one of these slots moves its connection out
// of the list into a pointer-to-member connect; the list shrinks to empty.
struct PendingSlot
{
    enum Sender { Worker, NetworkManager, DtuExitTimer, FormWidget };
    enum When { AtConstruction, PerConnection };
    Sender sender;
    const char *senderName;   // the form widget's object name; null for the others
    const char *signal;       // SIGNAL(...)
    const char *slot;         // SLOT(...) of zelkTool
    When when;
};

extern const PendingSlot pendingSlots[];
extern const int pendingSlotCount;

#endif // PENDINGSLOTS_H
