/*
 * Reports the row of each release on a cell's drawn button, which has a fixed label.
 */
#include "ButtonDelegate3.h"

ButtonDelegate3::ButtonDelegate3(QObject *parent)
    : ButtonPairDelegate(QStringLiteral("通话"), parent)
{
}

void ButtonDelegate3::firstButtonReleased(QStyleOptionButton &, const QModelIndex &index)
{
    emit TalkingClicked(index.row());
}
