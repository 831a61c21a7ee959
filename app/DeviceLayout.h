#ifndef DEVICELAYOUT_H
#define DEVICELAYOUT_H

#include <QIcon>
#include <QList>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QValidator;
class QWidget;

// The changes a device's page set-up makes to the window, kept so that they can be taken
// back when another device arrives: the first change of a widget notes what it was, and
// restore() puts every noted widget back, so each device starts from the form as built.
// The window owns every widget noted here for as long as this object lives.
// Combo and tab edits run with the widget's signals blocked: configuring a page is not a
// user's choice, and an unchanged list is never rebuilt.
class DeviceLayout : public QObject
{
public:
    explicit DeviceLayout(QObject *parent = nullptr);

    void setVisible(QWidget *w, bool visible);
    // Qt lays a widget out at once when it is shown, though its page is hidden and though
    // nothing changes because it was not hidden: those shows are left out, the widget shows
    // with its page as it would have.
    static void setShown(QWidget *w, bool visible);
    void show(QWidget *w) { setVisible(w, true); }
    void hide(QWidget *w) { setVisible(w, false); }
    void setEnabled(QWidget *w, bool enabled);
    void move(QWidget *w, const QPoint &pos);
    void setText(QLineEdit *edit, const QString &text);
    void setCurrentIndex(QStackedWidget *stack, int index);
    // Gives the edit a regular-expression validator owned by the edit; the one it replaces
    // is deleted unless it is the edit's own from before the first change.
    void setValidator(QLineEdit *edit, const QString &pattern);

    // Items identified by their integer item data (user role).
    void removeItemByData(QComboBox *combo, int data);
    // Inserts text at index with that data when no item has the data.
    void ensureItem(QComboBox *combo, int index, const QString &text, int data);
    void setItemTextByData(QComboBox *combo, int data, const QString &text);
    // Items identified by their text (exact, case-sensitive).
    void removeItemByText(QComboBox *combo, const QString &text);
    void removeItemAt(QComboBox *combo, int index);
    // Inserts text (with data unless it is invalid) at index when no item has the text;
    // an index past the end appends.
    void insertMissingText(QComboBox *combo, int index, const QString &text, const QVariant &data = QVariant());
    // Makes the list exactly these items; a list that already matches is left alone.
    struct Item
    {
        QString text;
        QVariant data;
    };
    void setItems(QComboBox *combo, const QList<Item> &items);

    // Removes tab index when its text equals text.
    void removeTabIfText(QTabWidget *tabs, int index, const QString &text);
    void removeTab(QTabWidget *tabs, int index);

    // Notes a widget's state without changing it, for code that changes it directly.
    void noteVisibility(QWidget *w);
    void noteCombo(QComboBox *combo);
    void noteTabs(QTabWidget *tabs);

    // The form's translation pass has put the form's lists back into their combos, in the
    // new language: those lists are the baseline now, and their old notes are dropped.
    // Combos the form gives no items keep theirs.
    void formListsRefilled();

    // Puts every noted widget back as it was before its first change and forgets them.
    void restore();
    bool isEmpty() const;

private:
    struct ComboState
    {
        QList<Item> items;
        int current = -1;
    };
    struct TabPage
    {
        QPointer<QWidget> page;
        QString text;
        QIcon icon;
        QString toolTip;
    };
    struct TabState
    {
        QList<TabPage> pages;
        int current = -1;
    };

    static QList<Item> itemsOf(const QComboBox *combo);

    QHash<QWidget *, bool> visibility;
    QHash<QWidget *, bool> enabled;
    QHash<QWidget *, QPoint> positions;
    QHash<QLineEdit *, QString> texts;
    QHash<QStackedWidget *, int> stackIndexes;
    QHash<QLineEdit *, const QValidator *> validators;
    QHash<QComboBox *, ComboState> combos;
    QHash<QTabWidget *, TabState> tabWidgets;
};

#endif // DEVICELAYOUT_H
