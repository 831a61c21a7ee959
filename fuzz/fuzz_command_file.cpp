// A command file opened from disk, with the config.ini beside it that keeps the output
// units, then each slot read into the editor; and the name the save dialog returns.
#include "FuzzSupport.h"
#include "commands/CommandEditorLoad.h"
#include "commands/CommandFile.h"
#include "commands/SmsTextFile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

// Chunks: the command file, config.ini, the chosen save name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Chunks chunks(data, size);
    const QString commandPath = FuzzSupport::appDirectory() + QStringLiteral("/commands.dat");
    const QString configPath = FuzzSupport::appDirectory() + QStringLiteral("/config.ini");
    FuzzSupport::writeFile(commandPath, chunks.next());
    FuzzSupport::writeFile(configPath, chunks.next());
    const CommandFile::Loaded loaded = CommandFile::read(commandPath, configPath);
    for (const QVariant &slot : loaded.slotMaps)
        CommandEditorLoader::load(slot.toMap());
    SmsTextFile::baseName(QString::fromUtf8(chunks.next()));
    return 0;
}
