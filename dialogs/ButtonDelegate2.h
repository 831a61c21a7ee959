#ifndef BUTTONDELEGATE2_H
#define BUTTONDELEGATE2_H

#include "ButtonPairDelegate.h"

// A log button per cell: a release on it reports the row.
class ButtonDelegate2 : public ButtonPairDelegate
{
    Q_OBJECT

public:
    explicit ButtonDelegate2(QObject *parent = nullptr);

signals:
    void LogClicked(int row);

protected:
    void firstButtonReleased(QStyleOptionButton &button, const QModelIndex &index) override;
};

#endif // BUTTONDELEGATE2_H
