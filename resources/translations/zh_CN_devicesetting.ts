<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>DeviceSettingModel</name>
        <message>
            <source>Form</source>
            <translation>表单</translation>
        </message>
        <message>
            <source>Basic</source>
            <translation>基本</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>告警设置</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If water leakage occurs, the alarm reporting interval and the alarm reporting times can be set as follows.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;发生漏水时，可按以下设置告警上报间隔和告警上报次数。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>questionMark</source>
            <translatorcomment>Matched by the style sheet: must stay questionMark.</translatorcomment>
            <translation>questionMark</translation>
        </message>
        <message>
            <source>Alarm reporting interval</source>
            <translation>告警上报间隔</translation>
        </message>
        <message>
            <source>Alarm reporting times</source>
            <translation>告警上报次数</translation>
        </message>
        <message>
            <source>Leakage Alarm</source>
            <translation>漏水告警</translation>
        </message>
        <message>
            <source>Invasion Alarm</source>
            <translation>入侵告警</translation>
        </message>
        <message>
            <source>Screen Smart Mode</source>
            <translation>屏幕智能模式</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Screen display stops updating data for power saving.&lt;/p&gt;&lt;p&gt;When Activity Level (PIR) = 0 and lasts for 20 minutes,screen will go to sleep mode until detected Activity Level (PIR) &amp;gt; 0.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为节省电量，屏幕停止刷新数据。&lt;/p&gt;&lt;p&gt;当活动量（PIR）= 0 并持续 20 分钟后，屏幕进入休眠模式，直到检测到活动量（PIR）&amp;gt; 0。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Temperature Unit</source>
            <translation>温度单位</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the temperature unit displayed on the screen and status page. &lt;/p&gt;&lt;p&gt;Note: &lt;/p&gt;&lt;p&gt;1. The temperature reported by the device is mainly the value of °C. &lt;/p&gt;&lt;p&gt;2. After changing the temperature unit, it is necessary to modify the value of relevant threshold setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置屏幕和状态页上显示的温度单位。&lt;/p&gt;&lt;p&gt;注意：&lt;/p&gt;&lt;p&gt;1. 设备上报的温度主要为 °C 值。&lt;/p&gt;&lt;p&gt;2. 修改温度单位后，需要相应修改相关阈值设置的数值。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>Basic Settings</source>
            <translation>基本设置</translation>
        </message>
        <message>
            <source>Change Password         </source>
            <translation>修改密码</translation>
        </message>
        <message>
            <source>Reporting Interval</source>
            <translation>上报间隔</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the setting is less than 30min, the reporting interval is too short. It may exceed the number of years, and additional fees will be required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;如果设置小于 30 分钟，上报间隔过短，可能超出使用年限，并需要支付额外费用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Screen Display Mode</source>
            <translation>屏幕显示模式</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can also switch the display mode by pressing the On/Off button in 1 second.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;也可以在 1 秒内按下开/关按钮切换显示模式。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Register Time</source>
            <translation>注册时间</translation>
        </message>
        <message>
            <source>Temperature Intelligent 
Report</source>
            <translation>温度智能上报</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the temperature has increased or decreased by more than 2℃ (35.6℉),&lt;br/&gt;the device will automatically report the latest  temperature.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当温度升高或降低超过 2℃ (35.6℉) 时，&lt;br/&gt;设备将自动上报最新温度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Old Password</source>
            <translation>旧密码</translation>
        </message>
        <message>
            <source>Pressure Unit</source>
            <translation>压力单位</translation>
        </message>
        <message>
            <source>kPa</source>
            <translation>kPa</translation>
        </message>
        <message>
            <source>Bar</source>
            <translation>Bar</translation>
        </message>
        <message>
            <source>MPa</source>
            <translation>MPa</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>设备类型</translation>
        </message>
        <message>
            <source>Application Mode</source>
            <translation>应用模式</translation>
        </message>
        <message>
            <source>CTWing</source>
            <translation>CTWing</translation>
        </message>
        <message>
            <source>Solenoid Valve Wiring
Switch</source>
            <translation>电磁阀接线开关</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Solenoid valve wiring can be automatically turned on, disconnect can be automatically shut down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;电磁阀接线后可自动开启，断开后可自动关闭&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Device Return to Power
Supply State</source>
            <translation>设备恢复供电后的状态</translation>
        </message>
        <message>
            <source>Return to previous working state</source>
            <translation>恢复之前的工作状态</translation>
        </message>
        <message>
            <source>Device On,Valve Off</source>
            <translation>设备开，阀门关</translation>
        </message>
        <message>
            <source>Device On,Valve On</source>
            <translation>设备开，阀门开</translation>
        </message>
        <message>
            <source>New Password              </source>
            <translation>新密码</translation>
        </message>
        <message>
            <source>Class Type</source>
            <translation>Class 类型</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The valve switch can be controlled at any time in the ClassC mode; the control in the ClassA mode requires a certain response time, and the response time can be set.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ClassC 模式下可随时控制阀门开关；ClassA 模式下的控制需要一定的响应时间，响应时间可以设置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Class A</source>
            <translation>Class A</translation>
        </message>
        <message>
            <source>Class C</source>
            <translation>Class C</translation>
        </message>
        <message>
            <source>Response Time</source>
            <translation>响应时间</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This setting only takes effect in ClassA mode.Note that the shorter the response time, the more power it consumes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此设置仅在 ClassA 模式下生效。注意：响应时间越短，耗电越多。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Allow Calibration</source>
            <translation>允许校准</translation>
        </message>
        <message>
            <source>Final value:28.08C(82.4°F)</source>
            <translation>最终值：28.08°C（82.4°F）</translation>
        </message>
        <message>
            <source>Temperature Calibration</source>
            <translation>温度校准</translation>
        </message>
        <message>
            <source>Current value:28.08°C</source>
            <translation>当前值：28.08°C</translation>
        </message>
        <message>
            <source>Humidity Calibration</source>
            <translation>湿度校准</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Final value:28.8%</source>
            <translation>最终值：28.8%</translation>
        </message>
        <message>
            <source>Current value:28.08%</source>
            <translation>当前值：28.08%</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>确认密码</translation>
        </message>
        <message>
            <source>Data Reporting</source>
            <translation>数据上报</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Valve1 &amp;Water Meter1</source>
            <translation>阀门1和水表1</translation>
        </message>
        <message>
            <source>Valve2 &amp;Water Meter2</source>
            <translation>阀门2和水表2</translation>
        </message>
        <message>
            <source>Soil Moisture</source>
            <translation>土壤湿度</translation>
        </message>
        <message>
            <source>Below</source>
            <translation>低于</translation>
        </message>
        <message>
            <source>Over</source>
            <translation>高于</translation>
        </message>
        <message>
            <source>Lock Time</source>
            <translation>锁定时间</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Example:&lt;/p&gt;&lt;p&gt;Set the &amp;quot;Lockout Time&amp;quot; for 10s, &amp;quot;Duration&amp;quot; for 5s. &lt;/p&gt;&lt;p&gt;The device will report the detected value immediately when the value reachs the threshold and last for 5s.&lt;/p&gt;&lt;p&gt;After that, the device will check the deteced value every 10 seconds, and report the value again if it reaches the threshold and last for 5s.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;示例：&lt;/p&gt;&lt;p&gt;将&amp;quot;锁定时间&amp;quot;设为 10 秒，&amp;quot;持续时间&amp;quot;设为 5 秒。&lt;/p&gt;&lt;p&gt;当检测值达到阈值并持续 5 秒时，设备会立即上报该检测值。&lt;/p&gt;&lt;p&gt;此后，设备每 10 秒检查一次检测值，如果再次达到阈值并持续 5 秒，则再次上报。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>持续时间</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the duration is 0, it means that the threshold is reported immediately..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;持续时间为 0 时，表示达到阈值后立即上报。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Data Collecting Interval </source>
            <translation>数据采集间隔</translation>
        </message>
        <message>
            <source>H2S</source>
            <translation>H2S</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>湿度</translation>
        </message>
        <message>
            <source>Liquid Level</source>
            <translation>液位</translation>
        </message>
        <message>
            <source>PAR</source>
            <translation>PAR</translation>
        </message>
        <message>
            <source>Threshold Settings</source>
            <translation>阈值设置</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the value meets the threshold,the device will report the value immediately.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当数值满足阈值条件时，设备将立即上报该数值。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source> Illumination</source>
            <translation>光照度</translation>
        </message>
        <message>
            <source>Distance / Level</source>
            <translation>距离 / 液位</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>温度</translation>
        </message>
        <message>
            <source>Below   </source>
            <translation>低于</translation>
        </message>
        <message>
            <source>Conductivity</source>
            <translation>电导率</translation>
        </message>
        <message>
            <source>Pressure</source>
            <translation>压力</translation>
        </message>
        <message>
            <source>CO2</source>
            <translation>CO2</translation>
        </message>
        <message>
            <source>TVOC</source>
            <translation>TVOC</translation>
        </message>
        <message>
            <source>Distance / Level Calibration</source>
            <translation>距离 / 液位校准</translation>
        </message>
        <message>
            <source>Measure Outliers Calibration</source>
            <translation>测量异常值校准</translation>
        </message>
        <message>
            <source>Maximum Range</source>
            <translation>最大量程</translation>
        </message>
        <message>
            <source>Outlier Range             </source>
            <translation>异常值范围</translation>
        </message>
        <message>
            <source>Outlier Value</source>
            <translation>异常值</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It's used to trigger the same algorithm as the Outlier Range, both values are linked.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用于触发与异常值范围相同的算法，两个数值相互关联。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the Outlier Range compares to the previous value  that will trigger the higher level measurement algorithm, you can set 0.1%-100%, the exact Outlier Value will be the rate*Maximum Range&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置与上一次数值相比的异常值范围，超出时将触发更高级别的测量算法，可设置 0.1%-100%，实际异常值为该比例 * 最大量程&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Set Value              </source>
            <translation>设定值</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Explanation of Abnormal Value Calculation: Setting value=| A -B | / C * 100%.（ A=current measured value; B=previous measured value; C=maximum range;）If the current measured value exceeds the set value after calculation by the previous formula, it is abnormal. It needs to be remeasured.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;异常值计算说明：设定值 = | A - B | / C * 100%。（A = 当前测量值；B = 上一次测量值；C = 最大量程）如果当前测量值按上述公式计算后超过设定值，即为异常，需要重新测量。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Current Raw Value</source>
            <translation>当前原始值</translation>
        </message>
        <message>
            <source>Calibration</source>
            <translation>校准</translation>
        </message>
        <message>
            <source>Calibration Value</source>
            <translation>校准值</translation>
        </message>
        <message>
            <source>Final Value</source>
            <translation>最终值</translation>
        </message>
        <message>
            <source>PAR Calibration</source>
            <translation>PAR 校准</translation>
        </message>
        <message>
            <source>Abnormal Value Prevention</source>
            <translation>异常值防护</translation>
        </message>
        <message>
            <source>Set Value</source>
            <translation>设定值</translation>
        </message>
        <message>
            <source>Liquid Level Calibration</source>
            <translation>液位校准</translation>
        </message>
        <message>
            <source>TVOC Calibration</source>
            <translation>TVOC 校准</translation>
        </message>
        <message>
            <source>Barometric Pressure Calibration</source>
            <translation>大气压校准</translation>
        </message>
        <message>
            <source>Soil Moisture Calibration</source>
            <translation>土壤湿度校准</translation>
        </message>
        <message>
            <source>CO2 Calibration</source>
            <translation>CO2 校准</translation>
        </message>
        <message>
            <source>Manual Calibration</source>
            <translation>手动校准</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The first step is to put the device in an open outdoor environment for 10 minutes, and then press the button to start the calibration. The term is also called background calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第一步，将设备置于开阔的室外环境中 10 分钟，然后按下按钮开始校准。该操作也称为背景校准。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Factory Calibration Restored</source>
            <translation>恢复出厂校准</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The device will restore the calibration state before leaving the factory.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设备将恢复到出厂前的校准状态。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Calibration Settings</source>
            <translation>校准设置</translation>
        </message>
        <message>
            <source>Conductivity Calibration</source>
            <translation>电导率校准</translation>
        </message>
        <message>
            <source>Illumination Calibration</source>
            <translation>光照度校准</translation>
        </message>
        <message>
            <source>Data Collection Settings</source>
            <translation>数据采集设置</translation>
        </message>
        <message>
            <source>When disabled, the device will no longer collect the data.</source>
            <translation>关闭后，设备将不再采集该数据。</translation>
        </message>
        <message>
            <source>Activity Level (PIR)</source>
            <translation>活动量（PIR）</translation>
        </message>
        <message>
            <source>Illumination</source>
            <translation>光照度</translation>
        </message>
        <message>
            <source>Barometric Pressure</source>
            <translation>大气压</translation>
        </message>
        <message>
            <source>Temperature&amp;Humidity</source>
            <translation>温湿度</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cellular Settings</source>
            <translation>蜂窝网络设置</translation>
        </message>
        <message>
            <source>APN</source>
            <translation>APN</translation>
        </message>
        <message>
            <source>APN Password</source>
            <translation>APN 密码</translation>
        </message>
        <message>
            <source>APN User</source>
            <translation>APN 用户名</translation>
        </message>
    </context>
</TS>
