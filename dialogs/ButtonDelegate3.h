#ifndef BUTTONDELEGATE3_H
#define BUTTONDELEGATE3_H

#include "ButtonPairDelegate.h"

// A talk button per cell: a release on it reports the row.
class ButtonDelegate3 : public ButtonPairDelegate
{
    Q_OBJECT

public:
    explicit ButtonDelegate3(QObject *parent = nullptr);

signals:
    void TalkingClicked(int row);

protected:
    void firstButtonReleased(QStyleOptionButton &button, const QModelIndex &index) override;
};

#endif // BUTTONDELEGATE3_H
