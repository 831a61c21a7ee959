/*
 * Reports the row of each release on a cell's drawn button, which has no text.
 */
#include "ButtonDelegate2.h"

ButtonDelegate2::ButtonDelegate2(QObject *parent)
    : ButtonPairDelegate(QString(), parent)
{
}

void ButtonDelegate2::firstButtonReleased(QStyleOptionButton &, const QModelIndex &index)
{
    emit LogClicked(index.row());
}
