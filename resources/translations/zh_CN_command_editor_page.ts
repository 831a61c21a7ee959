<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Do you really want to delete this command?</source>
        <translation>确定要删除该指令吗？</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>The acition you have set will be triggered at %1 %2 (based on your computer clock)</source>
        <translation>您设置的动作将在 %1 %2 触发（以您的电脑时钟为准）</translation>
    </message>
    <message>
        <source>Invalid value. Please try again.</source>
        <translation>无效值，请重新输入。</translation>
    </message>
    <message>
        <source>Please add channels.</source>
        <translation>请添加通道。</translation>
    </message>
    <message>
        <source>You have already created a command with the same trigger condition.</source>
        <translation>已存在相同触发条件的指令。</translation>
    </message>
    <message>
        <source>Action can not be repeated.</source>
        <translation>动作不能重复。</translation>
    </message>
    <message>
        <source>Failed to save,Improper operation.</source>
        <translation>保存失败，操作不当。</translation>
    </message>
    <message>
        <source>You have enabled Cloud Mode, now you can only configure your device on IoT Cloud.</source>
        <translation>您已启用云模式，现在只能在物联网云上配置设备。</translation>
    </message>
</context>
</TS>
