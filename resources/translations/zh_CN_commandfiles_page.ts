<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>File (*.txt)</source>
        <translation>文件 (*.txt)</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>File (*.dat);; ALL (*.*)</source>
        <translation>文件 (*.dat);; 全部 (*.*)</translation>
    </message>
    <message>
        <source>File error </source>
        <translation>文件错误 </translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>No device is connected: no SMS text file can be made.</source>
        <translation>未连接设备：无法生成短信文本文件。</translation>
    </message>
    <message>
        <source>The device gave no SMS text: the file %1 is not written.</source>
        <translation>设备未返回短信文本：未写入文件 %1。</translation>
    </message>
    <message>
        <source>The old file %1 could not be removed.</source>
        <translation>无法删除旧文件 %1。</translation>
    </message>
</context>
</TS>
