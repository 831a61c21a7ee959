#ifndef BUTTONDELEGATE_H
#define BUTTONDELEGATE_H

#include "ButtonPairDelegate.h"

// A start/stop button per cell: each release on it switches its text and reports the new one.
class ButtonDelegate : public ButtonPairDelegate
{
    Q_OBJECT

public:
    explicit ButtonDelegate(QObject *parent = nullptr);

signals:
    void startBurnClicked(int row, int column, QString btnText);

protected:
    void firstButtonReleased(QStyleOptionButton &button, const QModelIndex &index) override;
};

#endif // BUTTONDELEGATE_H
