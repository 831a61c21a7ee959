/*
 * Checks that NamedWidgets, built over a widget tree, returns for a name and a requested type the
 * same object that QObject::findChild returns on that tree. One data-driven test runs each row on
 * a fresh Tree whose names repeat across levels. It picks the matching template instantiation of
 * both lookups from the type string and compares the two pointers, null included.
 */
#include "NamedWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

// A table of names answers as findChild answers on the same tree, duplicate names included.
class tst_NamedWidgets : public QObject
{
    Q_OBJECT
private slots:
    void answersAsFindChild_data();
    void answersAsFindChild();
};

namespace {
// root
//   deep (QFrame)          inner (QFrame)  -> twin (QLineEdit), shared (QCheckBox)
//   twin (QFrame)
//   shared (QLineEdit)
// A name on two levels, and one that only a child's child carries with the asked type.
struct Tree
{
    // root is a by-value member, so it is destroyed with Tree and, as Qt parent, deletes every
    // widget below it; the raw pointers need no cleanup.
    QWidget root;
    QFrame *deep = new QFrame(&root);
    QFrame *twinFrame = new QFrame(&root);
    QLineEdit *sharedEdit = new QLineEdit(&root);
    // inner hangs under deep, so twinEdit and sharedBox sit two levels down, beneath first-level
    // widgets of the same names.
    QFrame *inner = new QFrame(deep);
    QLineEdit *twinEdit = new QLineEdit(inner);
    QCheckBox *sharedBox = new QCheckBox(inner);

    Tree()
    {
        deep->setObjectName("deep");
        twinFrame->setObjectName("twin");
        sharedEdit->setObjectName("shared");
        inner->setObjectName("inner");
        twinEdit->setObjectName("twin");
        sharedBox->setObjectName("shared");
    }
};
}

void tst_NamedWidgets::answersAsFindChild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("unique") << "inner" << "QFrame";
    // QWidget matches both twin widgets; whichever of the two findChild returns is the one find
    // must return.
    QTest::newRow("upper level first") << "twin" << "QWidget";
    QTest::newRow("type skips the upper one") << "twin" << "QLineEdit";
    QTest::newRow("type finds the deeper one") << "shared" << "QCheckBox";
    QTest::newRow("both levels, upper one's type") << "shared" << "QLineEdit";
    // These two rows expect nullptr from findChild, so find must answer null too.
    QTest::newRow("no such type") << "inner" << "QLineEdit";
    QTest::newRow("no such name") << "missing" << "QWidget";
}

void tst_NamedWidgets::answersAsFindChild()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    Tree tree;
    const NamedWidgets named(&tree.root);
    QObject *expected = nullptr;
    QObject *found = nullptr;
    // The type column is a string, so each type needs its own branch to instantiate both
    // templates; the final else takes every other row, which in the table is QCheckBox.
    if (type == "QWidget") {
        expected = tree.root.findChild<QWidget *>(name);
        found = named.find<QWidget>(name);
    } else if (type == "QFrame") {
        expected = tree.root.findChild<QFrame *>(name);
        found = named.find<QFrame>(name);
    } else if (type == "QLineEdit") {
        expected = tree.root.findChild<QLineEdit *>(name);
        found = named.find<QLineEdit>(name);
    } else {
        expected = tree.root.findChild<QCheckBox *>(name);
        found = named.find<QCheckBox>(name);
    }
    QCOMPARE(found, expected);
}

QTEST_MAIN(tst_NamedWidgets)
#include "tst_named_widgets.moc"
