<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AacFileEncoder</name>
    <message>
        <source>无法生成 M4A 文件：%1</source>
        <translation>Could not create the M4A file: %1</translation>
    </message>
</context>
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>官网：</source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>Contact: </translation>
    </message>
    <message>
        <source>第三方组件与开源许可</source>
        <translation>Third-party components and open-source licences</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。截图本身不会离开你的电脑。</source>
        <translation>Text recognition runs on this computer; with an online translation engine only the recognised text is sent to that service. Screenshots never leave your computer.</translation>
    </message>
    <message>
        <source>界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，完整许可文本见 /usr/share/doc/&lt;软件包名&gt;/copyright。</source>
        <translation>The interface uses Qt (LGPL-3.0). Every component comes as a shared library from the distribution&apos;s packages; the full licence texts are in /usr/share/doc/&lt;package&gt;/copyright.</translation>
    </message>
    <message>
        <source>WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可：Copyright (c) 2010, Google Inc. All rights reserved. 完整许可文本见 /usr/share/doc/libwebp7/copyright。</source>
        <translation>WebP encoding uses libwebp under the BSD-3-Clause licence: Copyright (c) 2010, Google Inc. All rights reserved. The full licence text is in /usr/share/doc/libwebp7/copyright.</translation>
    </message>
    <message>
        <source>MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，源代码可从 LAME 项目网站 lame.sourceforge.io 获取。</source>
        <translation>MP3 encoding uses LAME (libmp3lame) under the LGPL-2.0 licence, linked as the separate shared library libmp3lame.so.0, which can be replaced on its own; the full licence text is in /usr/share/doc/libmp3lame0/copyright, and the source code is available from the LAME project&apos;s site lame.sourceforge.io.</translation>
    </message>
    <message>
        <source>HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。</source>
        <translation>HEIC uses libheif (LGPL-3.0) and x265 (GPL-2.0); screen recording uses FFmpeg&apos;s libavcodec, libavformat and related libraries (LGPL-2.1 or later; GPL-2.0 or later when built with the x264/x265 encoders).</translation>
    </message>
    <message>
        <source>文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）保存在系统钥匙串。</source>
        <translation>Text recognition uses Tesseract (Apache-2.0), face detection OpenCV (Apache-2.0), offline translation Apertium (GPL-3.0, run as a separate program); keys are kept in the system keychain through QtKeychain (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>本地截图、标注与 OCR 工具</source>
        <translation>Local screenshots, annotation and OCR</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About us</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>无法开始录音，请检查麦克风权限。</source>
        <translation>Could not start recording. Please check microphone access.</translation>
    </message>
    <message>
        <source>录音没有生成文件。</source>
        <translation>The recording produced no file.</translation>
    </message>
    <message>
        <source>无法写入录音文件（%1）</source>
        <translation>Could not write the sound recording (%1)</translation>
    </message>
</context>
<context>
    <name>CanvasTextEditor</name>
    <message>
        <source>Ctrl+↩ 完成 · Esc 取消</source>
        <translation>Ctrl+↩ Done · Esc Cancel</translation>
    </message>
</context>
<context>
    <name>CaptureController</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s until screenshot · click to cancel</translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation>Screenshot failed</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save Screenshot</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>请先关闭这个窗口，再截图</source>
        <translation>Close this window first, then take the screenshot</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>截图失败：%1</source>
        <translation>Capture failed: %1</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>The matching display cannot be found.</translation>
    </message>
    <message>
        <source>没有找到可截取的窗口。</source>
        <translation>No window to capture was found.</translation>
    </message>
    <message>
        <source>截图超时，请检查屏幕录制权限后重试。</source>
        <translation>The capture timed out. Please check the screen recording permission and try again.</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>This session does not allow screenshots. Choose an X11 (Xorg) session on the login screen, or allow Vistrel to take screenshots in the desktop’s privacy settings, then restart the app.</translation>
    </message>
</context>
<context>
    <name>CaptureHistoryStore</name>
    <message>
        <source>找不到存放截图历史的文件夹。</source>
        <translation>The folder for the capture history cannot be found.</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>Could not create the image data</translation>
    </message>
    <message>
        <source>截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。</source>
        <translation>The capture history holds unusable entries that could not be set aside; the history is not updated for now.</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3</source>
        <translation>%1 entries of the capture history were unusable and were saved to %2; their files stay where they were: %3</translation>
    </message>
    <message>
        <source>截图历史不可用：%1</source>
        <translation>The capture history is unavailable: %1</translation>
    </message>
    <message>
        <source>无法打开截图历史的清单：%1</source>
        <translation>Cannot open the capture history&apos;s list: %1</translation>
    </message>
    <message>
        <source>无法读取截图历史，也无法另存其清单，截图历史暂不更新。</source>
        <translation>The capture history cannot be read and its list cannot be kept elsewhere; the history is not updated for now.</translation>
    </message>
    <message>
        <source>无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。</source>
        <translation>The capture history&apos;s list could not be read; %1 captures were listed again from their image files. The old list was kept as %2.</translation>
    </message>
</context>
<context>
    <name>CaptureToolbarSettingsView</name>
    <message>
        <source>恢复默认</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，独立编辑器不受影响。</source>
        <translation>Drag to reorder; the switches show or hide items; click the bar at the end of a row to add or remove a separator. Every button can be hidden: Cancel and Done still work with Esc / Return. This affects only the area capture and in-place toolbars, not the editor window.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>ColorChipButton</name>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>自定义颜色…</source>
        <translation>Custom Colour…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>多余的参数：%1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>用法：vistrel [命令]
不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。

命令：
</source>
        <translation>Usage: vistrel [command]
Without a command, starts Vistrel; when it is already running, the command goes to the running Vistrel.

Commands:
</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>Show the version</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>ocr 需要一个图片文件，或用 - 表示标准输入。</source>
        <translation>ocr needs an image file, or - for standard input.</translation>
    </message>
    <message>
        <source>识别图片文件（- 为标准输入）中的文字</source>
        <translation>Recognise the text in an image file (- for standard input)</translation>
    </message>
</context>
<context>
    <name>CommandLineAdaptor</name>
    <message>
        <source>只接受同一用户的请求。</source>
        <translation>Only requests from the same user are accepted.</translation>
    </message>
    <message>
        <source>命令行过长。</source>
        <translation>The command line is too long.</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Unknown command: %1</translation>
    </message>
</context>
<context>
    <name>CountdownView</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s until screenshot · click to cancel</translation>
    </message>
</context>
<context>
    <name>EditorTextRecognition</name>
    <message>
        <source>识别并翻译中…</source>
        <translation>Recognising and translating…</translation>
    </message>
    <message>
        <source>识别中…</source>
        <translation>Recognising…</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Recognition failed</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No text found</translation>
    </message>
    <message>
        <source>没有可翻译的文字</source>
        <translation>No text to translate</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>There is no image on the clipboard.</translation>
    </message>
    <message>
        <source>无法把图片放到剪贴板。</source>
        <translation>Could not put the image on the clipboard.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>没有可更新的贴图。</source>
        <translation>There is no pin to update.</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>Copying…</translation>
    </message>
    <message>
        <source>截图 %1</source>
        <translation>Screenshot %1</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>更多分类</source>
        <translation>More Categories</translation>
    </message>
    <message>
        <source>笑脸</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>人物</source>
        <translation>People</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>美食</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>活动</source>
        <translation>Activities</translation>
    </message>
    <message>
        <source>出行</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>旗帜</source>
        <translation>Flags</translation>
    </message>
</context>
<context>
    <name>EntryPoint</name>
    <message>
        <source>vistrel：已中断。</source>
        <translation>vistrel: interrupted.</translation>
    </message>
    <message>
        <source>vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>vistrel: cannot reach the running Vistrel: it keeps starting and quitting.</translation>
    </message>
    <message>
        <source>vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。</source>
        <translation>vistrel: no graphical display found (DISPLAY is not set); please start it in a desktop session.</translation>
    </message>
    <message>
        <source>vistrel：无法载入程序库，请重新安装 Vistrel：%1</source>
        <translation>vistrel: cannot load the program library, please reinstall Vistrel: %1</translation>
    </message>
    <message>
        <source>vistrel：正在运行的 Vistrel 没有响应。</source>
        <translation>vistrel: the running Vistrel is not responding.</translation>
    </message>
    <message>
        <source>设置已重置</source>
        <translation>Settings reset</translation>
    </message>
</context>
<context>
    <name>FileMove</name>
    <message>
        <source>目标文件已存在。</source>
        <translation>The destination file already exists.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>保存到剪贴板</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Save locally</translation>
    </message>
    <message>
        <source>回车键默认动作</source>
        <translation>Return key action</translation>
    </message>
    <message>
        <source>保存到文件</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>保存到剪贴板与文件</source>
        <translation>Copy to clipboard and save to file</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Recognize Text</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Recognize and Translate</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>双击动作</source>
        <translation>Double-click action</translation>
    </message>
    <message>
        <source>截图完成时播放声音</source>
        <translation>Play a sound when a capture is taken</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Recent Captures</translation>
    </message>
    <message>
        <source>保留数量</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Clear Recent Captures</translation>
    </message>
    <message>
        <source>截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。</source>
        <translation>A copy of each capture is kept on this computer, so it can be found again from the tray menu even after the clipboard is overwritten.</translation>
    </message>
    <message>
        <source>Pin 窗口</source>
        <translation>Pin Windows</translation>
    </message>
    <message>
        <source>Pin 后关闭编辑器</source>
        <translation>Close the editor after pinning</translation>
    </message>
    <message>
        <source>Pin 窗口始终置顶</source>
        <translation>Keep pin windows on top</translation>
    </message>
    <message>
        <source>已关闭 Pin 保留数量</source>
        <translation>Closed pins to keep</translation>
    </message>
    <message>
        <source>仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。</source>
        <translation>Only the oldest closed images are removed automatically; open pins are not affected. Originals are read when needed to save memory.</translation>
    </message>
    <message>
        <source>单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。</source>
        <translation>Click to edit again, drag to move, scroll to zoom, double-click to close; closed pins can be restored from the pin library.</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Granted</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Not granted</translation>
    </message>
    <message>
        <source>屏幕录制权限</source>
        <translation>Screen recording permission</translation>
    </message>
    <message>
        <source>在 X11 桌面中，截图与录屏无需单独授权；Wayland 会话暂不支持截图。</source>
        <translation>On an X11 desktop, capturing and recording the screen needs no separate permission; Wayland sessions are not supported yet.</translation>
    </message>
    <message>
        <source>需要重新启动 App 生效</source>
        <translation>Restart to apply</translation>
    </message>
    <message>
        <source>语言设置会在重新启动后生效。</source>
        <translation>The language applies after a restart.</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>Restart failed</translation>
    </message>
    <message>
        <source>请手动退出并重新打开 Vistrel。</source>
        <translation>Please quit and reopen Vistrel yourself.</translation>
    </message>
    <message>
        <source>语言设置未能保存，重新启动后仍会使用原来的语言。</source>
        <translation>The language setting could not be saved; after a restart the previous language would still be used.</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>Cannot reach the running Vistrel: it keeps starting and quitting.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，或结束它后重新启动。</source>
        <translation>The running Vistrel did not answer within %1 seconds; it may be busy or stuck. Try again later, or end it and start Vistrel again.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 没有响应。请结束它后重新启动。</source>
        <translation>The running Vistrel is not answering. End it and start Vistrel again.</translation>
    </message>
</context>
<context>
    <name>HandedImage</name>
    <message>
        <source>未在所选内容中找到图片。</source>
        <translation>No image was found in the selection.</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>The image is too large (over %1 MB) to recognise.</translation>
    </message>
    <message>
        <source>图片的像素过多，无法识别。</source>
        <translation>The image has too many pixels to recognise.</translation>
    </message>
</context>
<context>
    <name>HotKeyAction</name>
    <message>
        <source>区域截图</source>
        <translation>Area Capture</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Window Capture</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Full-Screen Capture</translation>
    </message>
    <message>
        <source>延迟截图（最前置窗口）</source>
        <translation>Delayed Capture (Front Window)</translation>
    </message>
    <message>
        <source>延迟截图（全屏）</source>
        <translation>Delayed Capture (Full Screen)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（全屏）</source>
        <translation>Start / Stop Screen Recording (Full Screen)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（区域）</source>
        <translation>Start / Stop Screen Recording (Area)</translation>
    </message>
    <message>
        <source>开始 / 结束录音</source>
        <translation>Start / Stop Sound Recording</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Recognize Text</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Recognize and Translate</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Pin to Screen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开设置</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>从剪贴板标注</source>
        <translation>Annotate from Clipboard</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>编辑器</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>截图快捷键</source>
        <translation>Screenshot Shortcuts</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Recording Shortcuts</translation>
    </message>
    <message>
        <source>编辑器快捷键</source>
        <translation>Editor Shortcuts</translation>
    </message>
    <message>
        <source>恢复当前页默认快捷键</source>
        <translation>Restore This Section&apos;s Defaults</translation>
    </message>
    <message>
        <source>点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete 清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。</source>
        <translation>Click a shortcut, then type the new combination; Backspace or Delete clears it. Editor shortcuts work only in this program&apos;s editor windows.</translation>
    </message>
    <message>
        <source>已被占用</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>此快捷键已被其他程序占用，未能注册为全局快捷键。</source>
        <translation>Another program holds this shortcut, so it could not be registered as a global shortcut.</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Default</translation>
    </message>
</context>
<context>
    <name>ImageExportError</name>
    <message>
        <source>无法导出 %1 格式</source>
        <translation>Cannot export %1</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>Could not create the image data</translation>
    </message>
    <message>
        <source>当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。</source>
        <translation>This system cannot export WebP. Please use PNG, JPEG, HEIC or PDF instead.</translation>
    </message>
    <message>
        <source>WebP 编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>The WebP encoder could not be loaded. Install the %1 package and try again (%2)</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>无法读取这个 HEIC 图片。</source>
        <translation>Cannot read this HEIC image.</translation>
    </message>
    <message>
        <source>图片太大，无法打开。</source>
        <translation>The image is too large to open.</translation>
    </message>
    <message>
        <source>无法读取这个图片。</source>
        <translation>Could not read this image.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>Could not open the file “%1”.</translation>
    </message>
    <message>
        <source>HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>The HEIC codec could not be loaded. Install the %1 package and try again (%2)</translation>
    </message>
</context>
<context>
    <name>InlineCaptureEditorController</name>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>Intent</name>
    <message>
        <source>区域截图</source>
        <translation>Capture Area</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capture Window</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capture Full Screen</translation>
    </message>
    <message>
        <source>识别剪贴板文字</source>
        <translation>Recognise Clipboard Text</translation>
    </message>
    <message>
        <source>开始录屏</source>
        <translation>Start Screen Recording</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Stop Screen Recording</translation>
    </message>
</context>
<context>
    <name>IntentRunner</name>
    <message>
        <source>Vistrel 尚未准备好，请先打开一次 App。</source>
        <translation>Vistrel is not ready yet; please open the app once first.</translation>
    </message>
    <message>
        <source>截图正在进行中，没有开始新的截图。</source>
        <translation>A screenshot is already under way; no new one was started.</translation>
    </message>
    <message>
        <source>已取消截图倒计时，没有开始新的截图。</source>
        <translation>The screenshot countdown was cancelled; no new screenshot was started.</translation>
    </message>
    <message>
        <source>已开始窗口截图。</source>
        <translation>Window capture started.</translation>
    </message>
    <message>
        <source>已开始全屏截图。</source>
        <translation>Full-screen capture started.</translation>
    </message>
    <message>
        <source>已开始区域截图。</source>
        <translation>Area capture started.</translation>
    </message>
    <message>
        <source>已有录制正在进行。</source>
        <translation>A recording is already running.</translation>
    </message>
    <message>
        <source>正在选择录制区域，没有开始新的录屏。</source>
        <translation>The recording area is being chosen; no new recording was started.</translation>
    </message>
    <message>
        <source>已取消录屏倒计时，没有开始录屏。</source>
        <translation>The recording countdown was cancelled; no recording was started.</translation>
    </message>
    <message>
        <source>已开始录屏。</source>
        <translation>Screen recording started.</translation>
    </message>
    <message>
        <source>当前没有正在进行的录制。</source>
        <translation>Nothing is being recorded.</translation>
    </message>
    <message>
        <source>已停止录屏。</source>
        <translation>Screen recording stopped.</translation>
    </message>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>There is no image on the clipboard.</translation>
    </message>
    <message>
        <source>未识别到文字。</source>
        <translation>No text was found.</translation>
    </message>
    <message>
        <source>已识别文字并复制到剪贴板。</source>
        <translation>The text was recognised and copied to the clipboard.</translation>
    </message>
    <message>
        <source>已开始延迟窗口截图。</source>
        <translation>Started a delayed window capture.</translation>
    </message>
    <message>
        <source>已开始延迟全屏截图。</source>
        <translation>Started a delayed full-screen capture.</translation>
    </message>
    <message>
        <source>已在编辑器中打开剪贴板图片。</source>
        <translation>Opened the clipboard image in the editor.</translation>
    </message>
</context>
<context>
    <name>KeptRecordingMessage</name>
    <message>
        <source>录制文件没有保存</source>
        <translation>The recording was not saved</translation>
    </message>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>The recording is still kept at: %1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>无法关闭登录时启动：%1</source>
        <translation>Could not turn off starting at login: %1</translation>
    </message>
    <message>
        <source>无法开启登录时启动：找不到程序的路径。</source>
        <translation>Could not turn on starting at login: the program’s path cannot be found.</translation>
    </message>
    <message>
        <source>无法开启登录时启动：%1</source>
        <translation>Could not turn on starting at login: %1</translation>
    </message>
</context>
<context>
    <name>LeftoverRecordings</name>
    <message>
        <source>上次有录制没有保存完</source>
        <translation>A recording from last time was not saved</translation>
    </message>
    <message>
        <source>找不到文件夹“%1”</source>
        <translation>Folder “%1” not found</translation>
    </message>
    <message>
        <source>已保存到：
%1</source>
        <translation>Saved to:
%1</translation>
    </message>
    <message>
        <source>无法移动，仍保存在：
%1</source>
        <translation>Could not be moved; still kept at:
%1</translation>
    </message>
    <message>
        <source>没有保存的录制仍保存在：
%1</source>
        <translation>Recordings that were not saved are still kept at:
%1</translation>
    </message>
    <message>
        <source>有录制文件没有保存</source>
        <translation>A recording has not been saved</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>无法读取录音数据，MP3 编码未完成。</source>
        <translation>Could not read the recorded audio; the MP3 was not finished.</translation>
    </message>
    <message>
        <source>MP3 编码器初始化失败。</source>
        <translation>The MP3 encoder could not be started.</translation>
    </message>
    <message>
        <source>无法写入 MP3 文件。</source>
        <translation>Could not write the MP3 file.</translation>
    </message>
</context>
<context>
    <name>MenuBarController</name>
    <message>
        <source>区域截图</source>
        <translation>Capture Area</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capture Window</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capture Full Screen</translation>
    </message>
    <message>
        <source>延迟截图</source>
        <translation>Delayed Capture</translation>
    </message>
    <message>
        <source>最前置窗口</source>
        <translation>Frontmost Window</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>延迟时长</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>延迟录制</source>
        <translation>Delayed Recording</translation>
    </message>
    <message>
        <source>全屏录屏</source>
        <translation>Record Full Screen</translation>
    </message>
    <message>
        <source>区域录屏</source>
        <translation>Record Area</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Record Sound</translation>
    </message>
    <message>
        <source>打开图片…</source>
        <translation>Open Image…</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Open from Clipboard</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Recent Captures</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin Library</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>退出 %1</source>
        <translation>Quit %1</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Stop Screen Recording</translation>
    </message>
    <message>
        <source>开始录屏（全屏）</source>
        <translation>Start Screen Recording (Full Screen)</translation>
    </message>
    <message>
        <source>开始录屏（区域）</source>
        <translation>Start Screen Recording (Area)</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Stop Sound Recording</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Start Sound Recording</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Could Not Open</translation>
    </message>
</context>
<context>
    <name>MenuBarTray</name>
    <message>
        <source>%1 — 截图与标注</source>
        <translation>%1 — Capture and Annotate</translation>
    </message>
    <message>
        <source>%1 正在运行，但没有系统托盘</source>
        <translation>%1 is running, but there is no system tray</translation>
    </message>
    <message>
        <source>这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；在终端运行 vistrel settings 可以打开设置。</source>
        <translation>This desktop has no place for tray icons, so the %1 menu cannot be shown. Hot keys and the command line work as usual; run vistrel settings in a terminal to open the settings.</translation>
    </message>
</context>
<context>
    <name>ModernToolbar</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Save locally</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Pin to Screen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Recognize Text</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Recognize and Translate</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Rotate Left 90°</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>Rotate Right 90°</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）</source>
        <translation>Select annotations (Ctrl-click also selects while drawing; Ctrl+Shift-drag drags the picture into another program)</translation>
    </message>
</context>
<context>
    <name>MosaicFilter</name>
    <message>
        <source>马赛克无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>The mosaic cannot be loaded. Install the %1 package and try again (%2)</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>无法创建影片文件（%1）</source>
        <translation>Cannot create the movie file (%1)</translation>
    </message>
    <message>
        <source>无法打开视频编码器（%1）</source>
        <translation>Cannot open the video encoder (%1)</translation>
    </message>
    <message>
        <source>无法打开音频编码器（%1）</source>
        <translation>Cannot open the audio encoder (%1)</translation>
    </message>
    <message>
        <source>无法写入影片文件（%1）</source>
        <translation>Cannot write the movie file (%1)</translation>
    </message>
    <message>
        <source>编码失败（%1）</source>
        <translation>Encoding failed (%1)</translation>
    </message>
    <message>
        <source>无法转换画面（%1）</source>
        <translation>Cannot convert the frame (%1)</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>文字识别引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>The text recognition engine could not be loaded. Install the %1 packages and try again (%2)</translation>
    </message>
    <message>
        <source>文字识别失败。</source>
        <translation>Text recognition failed.</translation>
    </message>
    <message>
        <source>文字识别引擎无法启动：缺少中文或英文识别数据，请安装 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试</source>
        <translation>The text recognition engine cannot start: the Chinese or English recognition data is missing. Install the tesseract-ocr-chi-sim and tesseract-ocr-eng packages and try again</translation>
    </message>
</context>
<context>
    <name>OCRSidebarModel</name>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>The translation service returned nothing; please try again.</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Nothing to copy</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Translation copied</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Original text copied</translation>
    </message>
</context>
<context>
    <name>OCRSidebarView</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognised Text</translation>
    </message>
    <message>
        <source>保留排版</source>
        <translation>Keep Layout</translation>
    </message>
    <message>
        <source>重排段落</source>
        <translation>Reflow Paragraphs</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 characters</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No text found</translation>
    </message>
    <message>
        <source>显示原文</source>
        <translation>Show Original</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Target</translation>
    </message>
</context>
<context>
    <name>OfflineTranslation</name>
    <message>
        <source>离线翻译中断，请重试。</source>
        <translation>Offline translation was interrupted. Please try again.</translation>
    </message>
    <message>
        <source>尚未安装这对语言的离线翻译包。请安装 %1 后重试。</source>
        <translation>The offline translation package for this language pair is not installed. Please install %1 and try again.</translation>
    </message>
    <message>
        <source>退出码 %1</source>
        <translation>exit code %1</translation>
    </message>
    <message>
        <source>离线翻译失败：Apertium 的 %1 翻译出错（%2）。请重新安装这对语言的 Apertium 语言包后重试。</source>
        <translation>Offline translation failed: Apertium&apos;s %1 translation reported an error (%2). Reinstall the Apertium language package for this pair and try again.</translation>
    </message>
    <message>
        <source>找不到离线翻译程序 %1。请安装 apertium 软件包，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>The offline translator %1 was not found. Install the apertium package, or choose an online translation engine in Settings › Translation.</translation>
    </message>
    <message>
        <source>离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>Offline translation cannot translate %1 into %2. Choose another target language, or an online translation engine in Settings › Translation.</translation>
    </message>
</context>
<context>
    <name>PinImageView</name>
    <message>
        <source>单击编辑，拖动移动，滚轮缩放，双击关闭</source>
        <translation>Click to edit, drag to move, scroll to zoom, double-click to close</translation>
    </message>
</context>
<context>
    <name>PinLibraryCardDelegate</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PinLibraryController</name>
    <message>
        <source>Pin 图库</source>
        <translation>Pin Library</translation>
    </message>
    <message>
        <source>暂无 Pin 图片，截图后点击“图钉”即可添加。</source>
        <translation>No pinned images yet. Take a screenshot and click the pin button to add one.</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Close All Pins</translation>
    </message>
    <message>
        <source>%1 张 Pin 图片，%2 个已打开</source>
        <translation>%1 pinned images, %2 open</translation>
    </message>
</context>
<context>
    <name>PinLibraryStore</name>
    <message>
        <source>找不到 Pin 图片，可能已被删除。</source>
        <translation>The pinned image cannot be found; it may have been deleted.</translation>
    </message>
    <message>
        <source>无法读取 Pin 图片。</source>
        <translation>Could not read the pinned image.</translation>
    </message>
    <message>
        <source>Pin 图库需要注意</source>
        <translation>Pin library needs attention</translation>
    </message>
    <message>
        <source>Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。</source>
        <translation>The pin library&apos;s list was missing; %1 pins were listed again from their image files.</translation>
    </message>
    <message>
        <source>无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。</source>
        <translation>Cannot open the pin library&apos;s list &quot;%1&quot;: %2. The pin library is not updated until it can be read.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。</source>
        <translation>The pin library has %1 unusable records that cannot be kept elsewhere (%2). Until they can, the pin library is not updated.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。</source>
        <translation>The pin library had %1 unusable records; they were kept in &quot;%2&quot; and their images left in place.</translation>
    </message>
    <message>
        <source>Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。</source>
        <translation>The pin library&apos;s list &quot;%1&quot; cannot be read nor kept elsewhere. Until it can, the pin library is not updated.</translation>
    </message>
    <message>
        <source>Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。</source>
        <translation>The pin library&apos;s list could not be read; %1 pins were listed again from their image files. The old list was kept as &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>PinWindowController</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin Library</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Close All Pins</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <source>Pin 操作失败</source>
        <translation>Pin failed</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>PrivacyReview</name>
    <message>
        <source>人脸</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>银行卡号</source>
        <translation>Bank card number</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>ID number</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewController</name>
    <message>
        <source>隐私检查中…</source>
        <translation>Checking privacy…</translation>
    </message>
    <message>
        <source>隐私检查</source>
        <translation>Privacy Check</translation>
    </message>
    <message>
        <source>图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。</source>
        <translation>The image has changed (cropped or rotated); these places no longer match. Please check again.</translation>
    </message>
    <message>
        <source>未检查人脸：%1</source>
        <translation>Faces not checked: %1</translation>
    </message>
    <message>
        <source>未检查文字：%1</source>
        <translation>Text not checked: %1</translation>
    </message>
    <message>
        <source>隐私检查失败</source>
        <translation>Privacy check failed</translation>
    </message>
    <message>
        <source>未发现可能敏感的信息</source>
        <translation>No possibly sensitive information found</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewView</name>
    <message>
        <source>隐私检查</source>
        <translation>Privacy Check</translation>
    </message>
    <message>
        <source>发现 %1 处可能敏感的信息，勾选后一键打码。</source>
        <translation>Found %1 possibly sensitive items. Tick them to cover them in one go.</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>全部打码</source>
        <translation>Cover All</translation>
    </message>
    <message>
        <source>只打码选中（%1）</source>
        <translation>Cover Selected (%1)</translation>
    </message>
</context>
<context>
    <name>PrivacyScanner</name>
    <message>
        <source>找不到人脸识别模型（opencv-data）</source>
        <translation>The face detection model is missing (opencv-data)</translation>
    </message>
    <message>
        <source>人脸</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>The privacy check engine could not be loaded. Install the %1 packages and try again (%2)</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>无法访问文件夹：%1</source>
        <translation>Cannot access the folder: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>Cannot create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。</source>
        <translation>“%1” is not a folder.</translation>
    </message>
    <message>
        <source>文件夹“%1”属于其他用户。</source>
        <translation>The folder “%1” belongs to another user.</translation>
    </message>
    <message>
        <source>文件夹“%1”允许其他用户访问。</source>
        <translation>The folder “%1” can be accessed by other users.</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，没有写入。</source>
        <translation>“%1” is not a regular file; nothing was written.</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>无法连接声音服务器。</source>
        <translation>Cannot connect to the sound server.</translation>
    </message>
    <message>
        <source>无法录制系统声音。</source>
        <translation>Cannot record the system sound.</translation>
    </message>
    <message>
        <source>无法录制麦克风。</source>
        <translation>Cannot record the microphone.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>RecentCapturesMenu</name>
    <message>
        <source>暂无最近截图</source>
        <translation>No Recent Captures</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Clear Recent Captures</translation>
    </message>
    <message>
        <source>重新复制</source>
        <translation>Copy Again</translation>
    </message>
    <message>
        <source>在编辑器中打开</source>
        <translation>Open in Editor</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Pin to Screen</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>RecorderError</name>
    <message>
        <source>录制已在进行中。</source>
        <translation>A recording is already running.</translation>
    </message>
    <message>
        <source>没有采集到画面，录制未生成文件。</source>
        <translation>No frames were captured, so the recording produced no file.</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>录制进程意外结束，录制已中断。已保留中断前录下的内容。</source>
        <translation>The recording process ended unexpectedly and the recording was interrupted. What was recorded before the interruption has been kept.</translation>
    </message>
    <message>
        <source>无法启动录制进程：%1</source>
        <translation>Could not start the recording process: %1</translation>
    </message>
    <message>
        <source>录制进程意外结束，录制已中断。中断前还没有录下任何内容。</source>
        <translation>The recording process ended unexpectedly and the recording was interrupted. Nothing had been recorded yet.</translation>
    </message>
</context>
<context>
    <name>RecordingBarController</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>RecordingController</name>
    <message>
        <source>秒后开始录制 · 点击取消</source>
        <translation>s until recording · click to cancel</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>The display could not be found.</translation>
    </message>
    <message>
        <source>麦克风未授权，本次仅录制系统声音</source>
        <translation>No microphone access; recording system sound only this time</translation>
    </message>
    <message>
        <source>正在生成录音文件…</source>
        <translation>Creating the audio file…</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>已保存录制文件</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>需要麦克风权限</source>
        <translation>Microphone access needed</translation>
    </message>
    <message>
        <source>找不到可录音的麦克风。请在声音设置中选择输入设备后重试。</source>
        <translation>No microphone to record from. Choose an input device in the sound settings and try again.</translation>
    </message>
    <message>
        <source>已保存录制文件，但电脑太忙，丢失了 %1% 的画面</source>
        <translation>Recording saved, but the computer was too busy and %1% of the frames were lost</translation>
    </message>
    <message>
        <source>正在开始录制…</source>
        <translation>Starting the recording…</translation>
    </message>
    <message>
        <source>找不到可用的麦克风，本次录制没有声音</source>
        <translation>No usable microphone; this recording has no sound</translation>
    </message>
    <message>
        <source>无法连接声音服务，本次录制没有声音</source>
        <translation>Cannot reach the sound server; this recording has no sound</translation>
    </message>
    <message>
        <source>截图进行中，请先完成或取消截图再录制</source>
        <translation>A screenshot is in progress. Finish or cancel it before recording.</translation>
    </message>
</context>
<context>
    <name>RecordingDelivery</name>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>The recording is still kept at: %1</translation>
    </message>
    <message>
        <source>已录制的部分已保存到：%1</source>
        <translation>What was recorded has been saved to: %1</translation>
    </message>
    <message>
        <source>无法保存到“%1”：%2
请另选保存位置。</source>
        <translation>Could not save to “%1”: %2
Please choose another location.</translation>
    </message>
    <message>
        <source>保存录制</source>
        <translation>Save Recording</translation>
    </message>
    <message>
        <source>无法保存录制文件</source>
        <translation>Could not save the recording</translation>
    </message>
    <message>
        <source>无法打开所在文件夹</source>
        <translation>Could not open the containing folder</translation>
    </message>
    <message>
        <source>没有文件管理器响应。文件所在的文件夹：%1</source>
        <translation>No file manager responded. The file&apos;s folder: %1</translation>
    </message>
    <message>
        <source>无法打开录制文件</source>
        <translation>Could not open the recording</translation>
    </message>
    <message>
        <source>没有应用程序能打开这个文件。文件保存在：%1</source>
        <translation>No application could open this file. The file is saved at: %1</translation>
    </message>
</context>
<context>
    <name>RecordingEngine</name>
    <message>
        <source>录制编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>The recording encoders could not be loaded. Install the %1 packages and try again (%2)</translation>
    </message>
</context>
<context>
    <name>RecordingRegionView</name>
    <message>
        <source>拖动选择录屏区域 · Esc 取消</source>
        <translation>Drag to choose the area to record · Esc to cancel</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsView</name>
    <message>
        <source>录屏声音</source>
        <translation>Recording sound</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Record system sound</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Record microphone</translation>
    </message>
    <message>
        <source>录屏默认保存为 MP4（H.264），录音格式可在下方选择，输出目录可在「保存」页分别设置。</source>
        <translation>Screen recordings are saved as MP4 (H.264) by default; the sound format is chosen below, and the output folders are set separately on the Save page.</translation>
    </message>
    <message>
        <source>录制流程</source>
        <translation>Recording flow</translation>
    </message>
    <message>
        <source>立即开始</source>
        <translation>Start at once</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 seconds</translation>
    </message>
    <message>
        <source>5 秒</source>
        <translation>5 seconds</translation>
    </message>
    <message>
        <source>10 秒</source>
        <translation>10 seconds</translation>
    </message>
    <message>
        <source>延迟开始</source>
        <translation>Start delay</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>Play it</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>录制完成后</source>
        <translation>After recording</translation>
    </message>
    <message>
        <source>延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时即可取消。“自动播放”会用系统默认播放器打开录制文件。</source>
        <translation>A delayed start shows a countdown; press the recording shortcut again or click the countdown to cancel. “Play it” opens the recording in the default player.</translation>
    </message>
    <message>
        <source>录屏格式</source>
        <translation>Screen recording format</translation>
    </message>
    <message>
        <source>H.264（兼容性最好）</source>
        <translation>H.264 (most compatible)</translation>
    </message>
    <message>
        <source>H.265 / HEVC（体积更小）</source>
        <translation>H.265 / HEVC (smaller files)</translation>
    </message>
    <message>
        <source>视频编码</source>
        <translation>Video codec</translation>
    </message>
    <message>
        <source>容器格式</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>H.265 体积更小，但旧版播放器或部分网站可能不支持；系统不支持时会自动回退到 H.264。音频固定为 AAC。</source>
        <translation>H.265 makes smaller files, but older players and some websites may not support it; where it is not available, H.264 is used instead. Sound is always AAC.</translation>
    </message>
    <message>
        <source>录音格式</source>
        <translation>Sound recording format</translation>
    </message>
    <message>
        <source>M4A（AAC）</source>
        <translation>M4A (AAC)</translation>
    </message>
    <message>
        <source>MP3（192 kbps）</source>
        <translation>MP3 (192 kbps)</translation>
    </message>
    <message>
        <source>MP3 由 LAME 编码器（libmp3lame）生成，兼容性更广；M4A（AAC）由 FFmpeg 的 AAC 编码器生成，体积更小。</source>
        <translation>MP3 is made by the LAME encoder (libmp3lame) and plays almost everywhere; M4A (AAC) is made by FFmpeg&apos;s AAC encoder and is smaller.</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>打开声音设置</source>
        <translation>Open sound settings</translation>
    </message>
    <message>
        <source>重新检测麦克风</source>
        <translation>Check the microphone again</translation>
    </message>
    <message>
        <source>Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 PipeWire）的默认输入设备，可在系统的声音设置中选择。</source>
        <translation>Linux asks for no microphone permission: recordings use the default input of the sound server (PulseAudio or PipeWire), chosen in the system&apos;s sound settings.</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Recording shortcuts</translation>
    </message>
    <message>
        <source>检测中…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>未找到可用的麦克风</source>
        <translation>No usable microphone found</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3</source>
        <translation>Screen %1 · Region %2 · Sound %3</translation>
    </message>
</context>
<context>
    <name>SaveSettingsView</name>
    <message>
        <source>截图保存目录</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>录屏保存目录</source>
        <translation>Screen recordings</translation>
    </message>
    <message>
        <source>录音保存目录</source>
        <translation>Sound recordings</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Application name</translation>
    </message>
    <message>
        <source>文件扩展名</source>
        <translation>File extension</translation>
    </message>
    <message>
        <source>日期（年-月-日）</source>
        <translation>Date (year-month-day)</translation>
    </message>
    <message>
        <source>时间（时分秒）</source>
        <translation>Time (hour minute second)</translation>
    </message>
    <message>
        <source>四位年份</source>
        <translation>Year, four digits</translation>
    </message>
    <message>
        <source>两位月份</source>
        <translation>Month, two digits</translation>
    </message>
    <message>
        <source>两位日期</source>
        <translation>Day, two digits</translation>
    </message>
    <message>
        <source>小时（00–23）</source>
        <translation>Hour (00–23)</translation>
    </message>
    <message>
        <source>两位分钟</source>
        <translation>Minutes, two digits</translation>
    </message>
    <message>
        <source>两位秒钟</source>
        <translation>Seconds, two digits</translation>
    </message>
    <message>
        <source>带分隔符的时间（时-分-秒）</source>
        <translation>Time with separators (hour-minute-second)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>图片质量</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>保存到文件时同时复制到剪贴板</source>
        <translation>Also copy to the clipboard when saving to a file</translation>
    </message>
    <message>
        <source>保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。录屏与录音默认仍保存到“文稿”，可分别在下方修改。</source>
        <translation>The format is used when saving captures, in the editor and by the pin windows&apos; &quot;Save…&quot; command. Screen and sound recordings go to Documents unless you change their folders below.</translation>
    </message>
    <message>
        <source>保存目录</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>可用变量</source>
        <translation>Available tokens</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>文件名格式最多 %1 个字符，多出的部分未被接受。</source>
        <translation>The file name format holds at most %1 characters; the rest was not accepted.</translation>
    </message>
</context>
<context>
    <name>ScreenPermissionOverlayController</name>
    <message>
        <source>桌面拒绝了截图请求</source>
        <translation>The desktop refused the screenshot</translation>
    </message>
    <message>
        <source>允许 Vistrel 读取屏幕内容</source>
        <translation>Allow Vistrel to read the screen</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>This session does not allow screenshots. Choose an X11 (Xorg) session on the login screen, or allow Vistrel to take screenshots in the desktop’s privacy settings, then restart the app.</translation>
    </message>
    <message>
        <source>也可以确认 DISPLAY 指向正在运行的 X 服务器。</source>
        <translation>You can also check that DISPLAY points to a running X server.</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Open System Settings</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>已获得权限，请重新启动 App 后生效。</source>
        <translation>Access granted; restart the app for it to take effect.</translation>
    </message>
    <message>
        <source>已获得截屏权限，请重新启动 App</source>
        <translation>Screenshot access granted; please restart the app</translation>
    </message>
    <message>
        <source>仍未获得权限：请确认 Vistrel 运行在 X11 会话中。</source>
        <translation>Still no access: please make sure Vistrel runs in an X11 session.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>写入失败</source>
        <translation>Write failed</translation>
    </message>
</context>
<context>
    <name>ScreenSource</name>
    <message>
        <source>没有可用的 X11 显示。</source>
        <translation>No X11 display is available.</translation>
    </message>
</context>
<context>
    <name>SeparatorMarkButton</name>
    <message>
        <source>移除分割线</source>
        <translation>Remove separator</translation>
    </message>
    <message>
        <source>添加分割线</source>
        <translation>Add separator</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>无法打开链接</source>
        <translation>Cannot open the link</translation>
    </message>
    <message>
        <source>这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1</source>
        <translation>This desktop has no program that can open it (such as xdg-open). Address: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>Settings could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderView</name>
    <message>
        <source>按下快捷键…</source>
        <translation>Type shortcut…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>需含 Ctrl/Alt/Super</source>
        <translation>Needs Ctrl/Alt/Super</translation>
    </message>
</context>
<context>
    <name>SoundCapture</name>
    <message>
        <source>无法录制声音，请安装 %1 软件包后重试（%2）</source>
        <translation>Sound cannot be recorded. Install the %1 package and try again (%2)</translation>
    </message>
</context>
<context>
    <name>SponsorSettingsView</name>
    <message>
        <source>赞助开发者</source>
        <translation>Support the developer</translation>
    </message>
    <message>
        <source>所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。</source>
        <translation>Every feature is free for good. Tipping is entirely voluntary: it unlocks nothing and changes nothing about future updates.</translation>
    </message>
    <message>
        <source>扫码赞助</source>
        <translation>Tip by QR code</translation>
    </message>
    <message>
        <source>所有功能永久免费，金额随意，完全自愿。</source>
        <translation>Every feature is free for good; any amount, entirely voluntary.</translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>The image is too large (over %1 MB) to recognise.</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>Vistrel 需要 X11 会话：在 Wayland 会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。</source>
        <translation>Vistrel needs an X11 session: in a Wayland session captures come out black or incomplete. Please log out and choose an X11 (Xorg) session.</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>无法使用的记录太多，无法另存。</source>
        <translation>Too many unusable records to keep aside.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>The file or folder does not exist</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>An error occurred while reading or writing the disk</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>The file is in use</translation>
    </message>
</context>
<context>
    <name>TextResultModel</name>
    <message>
        <source>OCR 与翻译均在本地完成</source>
        <translation>Recognition and translation both ran on this computer</translation>
    </message>
    <message>
        <source>OCR 本地完成，译文由 %1 在线翻译</source>
        <translation>Recognition ran on this computer; %1 translated online</translation>
    </message>
    <message>
        <source>源语言与目标语言相同，已切换到 %1</source>
        <translation>Source and target language were the same; switched to %1</translation>
    </message>
    <message>
        <source>已取消翻译</source>
        <translation>Translation cancelled</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Original text copied</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Translation copied</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Nothing to copy</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>没有可复制的原图</source>
        <translation>No original image to copy</translation>
    </message>
    <message>
        <source>已复制原图</source>
        <translation>Original image copied</translation>
    </message>
</context>
<context>
    <name>TextResultView</name>
    <message>
        <source>带波浪线的字词识别得不够确定，使用前请对照原图核对。</source>
        <translation>The words with a wavy underline were not recognised with certainty: check them against the image before using them.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognised Text</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copy Text</translation>
    </message>
    <message>
        <source>复制原图</source>
        <translation>Copy Image</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Translation Engine</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Source Language</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Target Language</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detect Automatically</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>翻译中…</source>
        <translation>Translating…</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copy Translation</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 characters</translation>
    </message>
</context>
<context>
    <name>TextResultWindow</name>
    <message>
        <source>OCR 结果</source>
        <translation>OCR Result</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPanel</name>
    <message>
        <source>置顶</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Square Corners</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Rounded Corners</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>横排</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖排</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>套索</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>笔刷</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>像素化</source>
        <translation>Pixelate</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>笔刷宽度</source>
        <translation>Brush Width</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Privacy Mosaic</translation>
    </message>
    <message>
        <source>自动识别人脸、姓名、手机号、邮箱、身份证等并打码</source>
        <translation>Find faces, names, phone numbers, emails, ID numbers and more, and cover them</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Tiled</translation>
    </message>
    <message>
        <source>单点</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>平铺样式</source>
        <translation>Tiling</translation>
    </message>
    <message>
        <source>斜向</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Apply Crop</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Step Number</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
</context>
<context>
    <name>TranslationBackend</name>
    <message>
        <source>系统翻译由系统框架处理。</source>
        <translation>System translation is handled by the system’s own framework.</translation>
    </message>
    <message>
        <source>离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。</source>
        <translation>Offline translation needs Apertium’s language data; install the language pair with your package manager.</translation>
    </message>
    <message>
        <source>识别的文字已经是%1，无需翻译。请换一个目标语言。</source>
        <translation>The recognised text is already in %1. Choose another target language.</translation>
    </message>
    <message>
        <source>离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>Offline translation needs to know the language of the text. Choose the source language, or an online translation engine in Settings › Translation.</translation>
    </message>
</context>
<context>
    <name>TranslationEngine</name>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
</context>
<context>
    <name>TranslationServiceError</name>
    <message>
        <source>百度翻译错误 %1：%2</source>
        <translation>Baidu Translate error %1: %2</translation>
    </message>
    <message>
        <source>%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。</source>
        <translation>The %1 API key contains invalid characters. Please enter it again in Settings › Translation.</translation>
    </message>
    <message>
        <source>DeepL 不支持该目标语言。</source>
        <translation>DeepL does not support this target language.</translation>
    </message>
    <message>
        <source>翻译失败（HTTP %1）：%2</source>
        <translation>Translation failed (HTTP %1): %2</translation>
    </message>
    <message>
        <source>翻译服务的回复过大，已放弃读取。</source>
        <translation>The translation service&apos;s reply was too large and was dropped.</translation>
    </message>
    <message>
        <source>请求超时。</source>
        <translation>The request timed out.</translation>
    </message>
    <message>
        <source>尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。</source>
        <translation>No %1 API key yet. Please enter it in Settings › Translation.</translation>
    </message>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>The translation service returned nothing. Please try again.</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>Cannot read the keyring</translation>
    </message>
    <message>
        <source>找不到翻译服务的服务器，请检查网络连接。</source>
        <translation>The translation service&apos;s server could not be found. Please check your network connection.</translation>
    </message>
    <message>
        <source>翻译服务拒绝了连接。</source>
        <translation>The translation service refused the connection.</translation>
    </message>
    <message>
        <source>翻译服务中途断开了连接，请重试。</source>
        <translation>The translation service closed the connection. Please try again.</translation>
    </message>
    <message>
        <source>无法与翻译服务建立安全连接。</source>
        <translation>A secure connection to the translation service could not be established.</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试。</source>
        <translation>The network connection failed. Please check your network and try again.</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接翻译服务。</source>
        <translation>The translation service could not be reached through the proxy server.</translation>
    </message>
    <message>
        <source>翻译服务把请求转到了别的地址，已拒绝。</source>
        <translation>The translation service redirected the request to another address; the redirect was refused.</translation>
    </message>
    <message>
        <source>翻译服务的回复无法读取。</source>
        <translation>The translation service&apos;s reply could not be read.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，是否免费及具体额度以 DeepL 官网说明为准。</source>
        <translation>Signing up for DeepL API Free gives a key ending in :fx; whether it is free and how much it allows is as DeepL&apos;s website says.</translation>
    </message>
    <message>
        <source>申请 DeepL API Free</source>
        <translation>Sign up for DeepL API Free</translation>
    </message>
    <message>
        <source>百度翻译</source>
        <translation>Baidu Translate</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>Secret key</translation>
    </message>
    <message>
        <source>在百度翻译开放平台申请“通用文本翻译”，是否免费及具体额度以平台说明为准。</source>
        <translation>Apply for “General Text Translation” on the Baidu Translate open platform; whether it is free and how much it allows is as the platform says.</translation>
    </message>
    <message>
        <source>打开百度翻译开放平台</source>
        <translation>Open the Baidu Translate platform</translation>
    </message>
    <message>
        <source>Bing / Azure 翻译</source>
        <translation>Bing / Azure Translator</translation>
    </message>
    <message>
        <source>订阅 Key</source>
        <translation>Subscription key</translation>
    </message>
    <message>
        <source>区域（如 eastasia，可留空）</source>
        <translation>Region (such as eastasia; may be empty)</translation>
    </message>
    <message>
        <source>Azure AI Translator 是否提供免费额度以 Azure 官网为准。Key 与区域可在 Azure 门户的 Translator 资源中找到。</source>
        <translation>Whether Azure AI Translator has a free allowance is as Azure&apos;s website says. The key and region are in the Translator resource of the Azure portal.</translation>
    </message>
    <message>
        <source>Azure 翻译定价</source>
        <translation>Azure Translator pricing</translation>
    </message>
    <message>
        <source>打开 Azure 门户</source>
        <translation>Open the Azure portal</translation>
    </message>
    <message>
        <source>保存 Key</source>
        <translation>Save key</translation>
    </message>
    <message>
        <source>Key 保存在系统钥匙串，不会写入偏好设置文件。</source>
        <translation>Keys are kept in the system keychain, never in the settings file.</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Translation engine</translation>
    </message>
    <message>
        <source>系统自带（离线）</source>
        <translation>Built in (offline)</translation>
    </message>
    <message>
        <source>Bing 翻译</source>
        <translation>Bing Translator</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Default engine</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>Keychain could not be read</translation>
    </message>
    <message>
        <source>无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。</source>
        <translation>The keychain could not be read, so saved keys are not shown; fields left empty are not changed when saving.</translation>
    </message>
    <message>
        <source>Key 只能包含英文字母、数字和符号，未保存。</source>
        <translation>Keys may hold only Latin letters, digits and symbols; nothing was saved.</translation>
    </message>
    <message>
        <source>无法保存到钥匙串：钥匙串服务不可用。</source>
        <translation>Cannot save to the keychain: no keychain service is available.</translation>
    </message>
    <message>
        <source>未能读取钥匙串，已保存的 Key 保持不变。</source>
        <translation>The keychain could not be read; saved keys were left unchanged.</translation>
    </message>
    <message>
        <source>保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。</source>
        <translation>Saving to the keychain failed. Make sure the keychain service is running and unlocked.</translation>
    </message>
    <message>
        <source>已保存到钥匙串；未能读取的空白项保持原样。</source>
        <translation>Saved to the keychain; empty fields that could not be read were left as they were.</translation>
    </message>
    <message>
        <source>已保存到钥匙串</source>
        <translation>Saved to the keychain</translation>
    </message>
    <message>
        <source>在线引擎需要你自己的 API Key，文字会发送到对应服务商。</source>
        <translation>Online engines need your own API key; the text is sent to that service.</translation>
    </message>
    <message>
        <source>系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。</source>
        <translation>Built in: fully offline with the Apertium language pairs installed on this computer, free.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>无法读取设置文件“%1”，更改未保存。</source>
        <translation>Cannot read the settings file &quot;%1&quot;; changes were not saved.</translation>
    </message>
    <message>
        <source>设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。</source>
        <translation>The settings file could not be read, so every setting is back to its default. The old file was kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。</source>
        <translation>The settings file &quot;%1&quot; cannot be read; default settings are used for now and the file is left as it is.</translation>
    </message>
    <message>
        <source>设置内容太多，超过 %1 MB，无法保存。</source>
        <translation>The settings take more than %1 MB and cannot be saved.</translation>
    </message>
</context>
<context>
    <name>WarningAlert</name>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>X11ImageGrabber</name>
    <message>
        <source>截取的区域不在屏幕上。</source>
        <translation>The captured area is not on any screen.</translation>
    </message>
    <message>
        <source>不支持这块屏幕的颜色格式。</source>
        <translation>This screen&apos;s colour format is not supported.</translation>
    </message>
    <message>
        <source>X 服务器没有返回屏幕图像。</source>
        <translation>The X server returned no screen image.</translation>
    </message>
</context>
<context>
    <name>X11ScreenSource</name>
    <message>
        <source>与 X 服务器的连接已断开。</source>
        <translation>The connection to the X server was lost.</translation>
    </message>
</context>
</TS>
