<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Note: 
64 channels numbered 0 to 63 utilizing LoRa 125 kHz BW starting at 915.2 MHz and incrementing linearly by 0.2 MHz to 927.8
8 channels numbered 64 to 71 utilizing LoRa 500 kHz BW starting at 915.9 MHz and incrementing linearly by 1.6 MHz to 927.1</source>
        <translation>注意：
64 个信道，编号 0 至 63，使用 LoRa 125 kHz 带宽，从 915.2 MHz 起按 0.2 MHz 线性递增至 927.8
8 个信道，编号 64 至 71，使用 LoRa 500 kHz 带宽，从 915.9 MHz 起按 1.6 MHz 线性递增至 927.1</translation>
    </message>
    <message>
        <source>Note: 
80 channels numbered 0 to 79 utilizing LoRa 125 kHz BW starting at 470.3 MHz and incrementing linearly by 0.2 MHz to 486.1
16 channels numbered 80 to 95 utilizing LoRa 125 kHz BW starting at 486.3 MHz and incrementing linearly by 0.2 MHz to 489.3</source>
        <translation>注意：
80 个信道，编号 0 至 79，使用 LoRa 125 kHz 带宽，从 470.3 MHz 起按 0.2 MHz 线性递增至 486.1
16 个信道，编号 80 至 95，使用 LoRa 125 kHz 带宽，从 486.3 MHz 起按 0.2 MHz 线性递增至 489.3</translation>
    </message>
</context>
</TS>
