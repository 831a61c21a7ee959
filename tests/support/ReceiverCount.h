#ifndef RECEIVERCOUNT_H
#define RECEIVERCOUNT_H

#include <QObject>

// The number of connections to one signal of an object. receivers() is protected: a member
// pointer named through a derived class reaches it on any QObject without a downcast.
struct ReceiverCount : QObject
{
    static int of(QObject *object, const char *signal)
    {
        int (QObject::*const count)(const char *) const = &ReceiverCount::receivers;
        return (object->*count)(signal);
    }
};

#endif // RECEIVERCOUNT_H
