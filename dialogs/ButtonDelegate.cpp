#include "ButtonDelegate.h"

namespace {
// The texts are the state itself and travel in the signal: they stay untranslated.
const QString startText = QStringLiteral("开始");
const QString stopText = QStringLiteral("停止");
}

ButtonDelegate::ButtonDelegate(QObject *parent)
    : ButtonPairDelegate(startText, parent)
{
}

void ButtonDelegate::firstButtonReleased(QStyleOptionButton &button, const QModelIndex &index)
{
    button.text = button.text == startText ? stopText : startText;
    emit startBurnClicked(index.row(), index.column(), button.text);
}
