#ifndef RADIUSPROGRESSBAR_H
#define RADIUSPROGRESSBAR_H

#include <QProgressBar>

// A progress bar painted from a track picture and a fill picture, the percentage below them.
class RadiusProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit RadiusProgressBar(QWidget *parent = nullptr);

    // Width of the filled part of a bar of the given width.
    static int filledWidth(int width, int value, int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // RADIUSPROGRESSBAR_H
