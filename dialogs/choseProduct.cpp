/*
 * Builds the model dialog from its generated form; Save copies the combo box's current text into
 * product.
 */
#include "choseProduct.h"

#include "ui_choseProduct.h"

choseProduct::choseProduct(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::choseProduct)
{
    ui->setupUi(this);
}

choseProduct::~choseProduct()
{
    delete ui;
}

void choseProduct::on_generalSave_btn_2_clicked()
{
}

void choseProduct::on_generalSave_btn_clicked()
{
    product = ui->comboBox->currentText();
}
