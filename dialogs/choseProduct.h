#ifndef CHOSEPRODUCT_H
#define CHOSEPRODUCT_H

#include <QDialog>
#include <QString>

namespace Ui {
class choseProduct;
}

// A dialog for choosing a controller model from a fixed list; Save records the model.
class choseProduct : public QDialog
{
    Q_OBJECT

public:
    explicit choseProduct(QWidget *parent = nullptr);
    ~choseProduct() override;

    QString product;   // the model chosen by Save; empty until then

private slots:
    void on_generalSave_btn_2_clicked();
    void on_generalSave_btn_clicked();

private:
    Ui::choseProduct *ui;
};

#endif // CHOSEPRODUCT_H
