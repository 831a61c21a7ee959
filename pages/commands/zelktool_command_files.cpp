// The command files: the SMS text of the command list, "Save the command as File" (the
// command file and the SMS text file side by side) and "Open a command File".

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "Message.h"
#include "commands/CommandCodes.h"
#include "commands/CommandFile.h"
#include "commands/SmsTextFile.h"
#include "commands/SmsTextPacker.h"
#include "wvpThread.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileDialog>
#include <QMetaMethod>
#include <QStandardItemModel>
#include <QTimer>

void zelkTool::setupCommandFiles()
{
    // The frames of one device's commands are never written into another's SMS file.
    registerPageReset([this] { smsText.clear(); });
}

void zelkTool::setSmsAnswerTimeoutMs(int ms)
{
    smsAnswerTimeoutMs = ms;
}

void zelkTool::onGetSmsTxt(QString txt)
{
    smsText = SmsTextPacker::pack(txt);
    qDebug() << "onGetSmsTxt" << smsText.count(QLatin1Char('\n')) << "chunks";
    if (smsAnswer == SmsAnswer::Awaited) {
        smsAnswer = SmsAnswer::Arrived;
        if (smsAnswerLoop)
            smsAnswerLoop->quit();
    }
}

void zelkTool::on_saveToFile_btn_clicked()
{
    // Without a receiver the request goes nowhere and no answer can come.
    const bool connected = isSignalConnected(QMetaMethod::fromSignal(&zelkTool::accessDevice));
    QObject::disconnect(smsErrorWatch);
    if (connected) {
        onWaitingVisible(true);
        smsAnswer = SmsAnswer::Awaited;
        // A request the worker reports as failed ends without frames.
        smsErrorWatch = connect(worker, &wvpThread::commandError, this, [this] {
            if (smsAnswer != SmsAnswer::Awaited)
                return;
            smsAnswer = SmsAnswer::Failed;
            if (smsAnswerLoop)
                smsAnswerLoop->quit();
        });
        emit accessDevice(ACCESS_WRITE_COMMANDS, SmsTextFile::frameRequest(commandList));
    } else {
        smsAnswer = SmsAnswer::NoConnection;
    }

    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"), QStringLiteral("./"),
                                                        tr("File (*.txt)"));
    if (chosen.isEmpty()) {
        // The request has gone all the same: its answer replaces the SMS text and ends the overlay.
        QObject::disconnect(smsErrorWatch);
        smsAnswer = SmsAnswer::None;
        return;
    }
    if (smsAnswer == SmsAnswer::Awaited) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        smsAnswerLoop = &loop;
        deadline.start(smsAnswerTimeoutMs);
        loop.exec();
        smsAnswerLoop = nullptr;
    }
    QObject::disconnect(smsErrorWatch);
    if (connected)
        onWaitingVisible(false);
    saveSettingCommand(SmsTextFile::baseName(chosen));
    smsAnswer = SmsAnswer::None;
}

void zelkTool::saveSettingCommand(QString filename)
{
    const QString smsPath = filename + QStringLiteral(".txt");
    const QString commandPath = filename + QStringLiteral(".dat");
    QStringList problems;
    if (smsAnswer == SmsAnswer::Arrived) {
        if (!SmsTextFile::write(smsPath, SmsTextFile::fileBytes(smsText, loginPassword)))
            problems << tr("The file %1 could not be written.").arg(smsPath);
    } else {
        problems << (smsAnswer == SmsAnswer::NoConnection
                         ? tr("No device is connected: no SMS text file can be made.")
                         : tr("The device gave no SMS text: the file %1 is not written.").arg(smsPath));
        // An SMS file of an earlier save would not match the commands saved now.
        if (!SmsTextFile::removeOld(smsPath))
            problems << tr("The old file %1 could not be removed.").arg(smsPath);
    }
    if (!CommandFile::write(commandPath, commandList))
        problems << tr("The file %1 could not be written.").arg(commandPath);
    if (!CommandFile::writeOutputUnits(configPath, commandList))
        problems << tr("The file %1 could not be written.").arg(configPath);
    qDebug() << "saveSettingCommand" << filename << int(smsAnswer) << problems.size();
    if (problems.isEmpty()) {
        showActionStatus(QStringLiteral("Success"));
        return;
    }
    Message *message = new Message(this, tr("Attention"), problems.join(QLatin1Char('\n')), MESSAGE_TYPE_NOTICE,
                                   MESSAGE_BUTTONS_OK, false);
    message->show();
}

void zelkTool::on_openFromFile_btn_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open file"), QStringLiteral("./"),
                                                      tr("File (*.dat);; ALL (*.*)"));
    if (path.isEmpty())
        return;
    const CommandFile::Loaded loaded = CommandFile::read(path, configPath);
    qDebug() << "on_openFromFile_btn_clicked" << path << loaded.ok;
    if (!loaded.ok) {
        Message *message = new Message(this, tr("Attention"), tr("File error "), MESSAGE_TYPE_NOTICE,
                                       MESSAGE_BUTTONS_OK, false);
        message->show();
        return;
    }
    if (commandModel) {
        for (int row = 0; row < COMMAND_SLOT_COUNT; ++row)
            commandModel->setData(commandModel->index(row, 1), QStringLiteral(" "), Qt::EditRole);
    }
    commandList = loaded.slotMaps;
    configCommandTableview(commandList);
}
