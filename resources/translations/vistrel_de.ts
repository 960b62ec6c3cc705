<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>AacFileEncoder</name>
    <message>
        <source>无法生成 M4A 文件：%1</source>
        <translation>Die M4A-Datei konnte nicht erstellt werden: %1</translation>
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
        <translation>Kontakt: </translation>
    </message>
    <message>
        <source>第三方组件与开源许可</source>
        <translation>Komponenten Dritter und Open-Source-Lizenzen</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。截图本身不会离开你的电脑。</source>
        <translation>Die Texterkennung läuft auf diesem Rechner; bei einem Online-Übersetzungsdienst wird nur der erkannte Text an diesen Dienst gesendet. Bildschirmfotos verlassen Ihren Rechner nie.</translation>
    </message>
    <message>
        <source>界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，完整许可文本见 /usr/share/doc/&lt;软件包名&gt;/copyright。</source>
        <translation>Die Oberfläche verwendet Qt (LGPL-3.0). Alle Komponenten kommen als gemeinsam genutzte Bibliotheken aus den Paketen der Distribution; die vollständigen Lizenztexte stehen in /usr/share/doc/&lt;Paket&gt;/copyright.</translation>
    </message>
    <message>
        <source>WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可：Copyright (c) 2010, Google Inc. All rights reserved. 完整许可文本见 /usr/share/doc/libwebp7/copyright。</source>
        <translation>Die WebP-Kodierung verwendet libwebp unter der BSD-3-Clause-Lizenz: Copyright (c) 2010, Google Inc. All rights reserved. Der vollständige Lizenztext steht in /usr/share/doc/libwebp7/copyright.</translation>
    </message>
    <message>
        <source>MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，源代码可从 LAME 项目网站 lame.sourceforge.io 获取。</source>
        <translation>Die MP3-Kodierung verwendet LAME (libmp3lame) unter der LGPL-2.0-Lizenz, eingebunden als eigene, austauschbare Bibliothek libmp3lame.so.0; der vollständige Lizenztext steht in /usr/share/doc/libmp3lame0/copyright, der Quellcode ist auf der Website des LAME-Projekts lame.sourceforge.io erhältlich.</translation>
    </message>
    <message>
        <source>HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。</source>
        <translation>HEIC verwendet libheif (LGPL-3.0) und x265 (GPL-2.0); die Bildschirmaufnahme verwendet libavcodec, libavformat und weitere Bibliotheken von FFmpeg (LGPL-2.1 oder neuer; mit den Kodierern x264/x265 GPL-2.0 oder neuer).</translation>
    </message>
    <message>
        <source>文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）保存在系统钥匙串。</source>
        <translation>Die Texterkennung verwendet Tesseract (Apache-2.0), die Gesichtserkennung OpenCV (Apache-2.0), die Offline-Übersetzung Apertium (GPL-3.0, als eigenes Programm ausgeführt); Schlüssel werden über QtKeychain (BSD-3-Clause) im Schlüsselbund des Systems gespeichert.</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>本地截图、标注与 OCR 工具</source>
        <translation>Bildschirmfotos, Anmerkungen und Texterkennung – lokal</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Über uns</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>无法开始录音，请检查麦克风权限。</source>
        <translation>Die Aufnahme konnte nicht gestartet werden. Bitte prüfen Sie den Mikrofonzugriff.</translation>
    </message>
    <message>
        <source>录音没有生成文件。</source>
        <translation>Die Aufnahme hat keine Datei erzeugt.</translation>
    </message>
    <message>
        <source>无法写入录音文件（%1）</source>
        <translation>Die Tonaufnahme konnte nicht geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>CanvasTextEditor</name>
    <message>
        <source>Ctrl+↩ 完成 · Esc 取消</source>
        <translation>Strg+↩ Fertig · Esc Abbrechen</translation>
    </message>
</context>
<context>
    <name>CaptureController</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s bis zum Bildschirmfoto · zum Abbrechen klicken</translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation>Bildschirmfoto fehlgeschlagen</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Bildschirmfoto speichern</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>请先关闭这个窗口，再截图</source>
        <translation>Schließen Sie zuerst dieses Fenster, dann können Sie einen Screenshot aufnehmen</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>截图失败：%1</source>
        <translation>Aufnahme fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>Der passende Bildschirm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>没有找到可截取的窗口。</source>
        <translation>Kein Fenster zum Aufnehmen gefunden.</translation>
    </message>
    <message>
        <source>截图超时，请检查屏幕录制权限后重试。</source>
        <translation>Zeitüberschreitung bei der Aufnahme. Bitte die Berechtigung zur Bildschirmaufnahme prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>Diese Sitzung erlaubt keine Bildschirmfotos. Wählen Sie im Anmeldebildschirm eine X11-Sitzung (Xorg) oder erlauben Sie Vistrel Bildschirmfotos in den Datenschutzeinstellungen des Desktops und starten Sie die App neu.</translation>
    </message>
</context>
<context>
    <name>CaptureHistoryStore</name>
    <message>
        <source>找不到存放截图历史的文件夹。</source>
        <translation>Der Ordner für den Aufnahmeverlauf wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>Die Bilddaten konnten nicht erzeugt werden</translation>
    </message>
    <message>
        <source>截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。</source>
        <translation>Der Aufnahmeverlauf enthält unbrauchbare Einträge, die nicht beiseitegelegt werden konnten; der Verlauf wird vorerst nicht aktualisiert.</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3</source>
        <translation>%1 Einträge des Aufnahmeverlaufs waren unbrauchbar und wurden unter %2 gesichert; ihre Dateien bleiben, wo sie waren: %3</translation>
    </message>
    <message>
        <source>截图历史不可用：%1</source>
        <translation>Der Aufnahmeverlauf ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>无法打开截图历史的清单：%1</source>
        <translation>Die Liste des Aufnahmeverlaufs kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>无法读取截图历史，也无法另存其清单，截图历史暂不更新。</source>
        <translation>Der Aufnahmeverlauf kann nicht gelesen und seine Liste nicht gesichert werden; der Verlauf wird vorerst nicht aktualisiert.</translation>
    </message>
    <message>
        <source>无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。</source>
        <translation>Die Liste des Aufnahmeverlaufs war nicht lesbar; %1 Aufnahmen wurden aus ihren Bilddateien neu aufgelistet. Die alte Liste wurde als %2 gesichert.</translation>
    </message>
</context>
<context>
    <name>CaptureToolbarSettingsView</name>
    <message>
        <source>恢复默认</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，独立编辑器不受影响。</source>
        <translation>Ziehen zum Sortieren; Schalter blenden Einträge ein oder aus; ein Klick auf den Strich am Zeilenende fügt ein Trennzeichen hinzu oder entfernt es. Jede Schaltfläche lässt sich ausblenden – Abbrechen und Fertig gehen weiter mit Esc / Return. Gilt nur für die Leisten der Bereichsaufnahme, nicht für das Editorfenster.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>ColorChipButton</name>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>自定义颜色…</source>
        <translation>Eigene Farbe…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>多余的参数：%1</source>
        <translation>Überzähliges Argument: %1</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>用法：vistrel [命令]
不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。

命令：
</source>
        <translation>Aufruf: vistrel [Befehl]
Ohne Befehl startet Vistrel; läuft es bereits, geht der Befehl an das laufende Vistrel.

Befehle:
</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>Version anzeigen</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>Diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>ocr 需要一个图片文件，或用 - 表示标准输入。</source>
        <translation>ocr braucht eine Bilddatei oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>识别图片文件（- 为标准输入）中的文字</source>
        <translation>Text in einer Bilddatei erkennen (- für die Standardeingabe)</translation>
    </message>
</context>
<context>
    <name>CommandLineAdaptor</name>
    <message>
        <source>只接受同一用户的请求。</source>
        <translation>Nur Anfragen desselben Benutzers werden angenommen.</translation>
    </message>
    <message>
        <source>命令行过长。</source>
        <translation>Die Befehlszeile ist zu lang.</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
</context>
<context>
    <name>CountdownView</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s bis zum Bildschirmfoto · zum Abbrechen klicken</translation>
    </message>
</context>
<context>
    <name>EditorTextRecognition</name>
    <message>
        <source>识别并翻译中…</source>
        <translation>Erkennen und übersetzen…</translation>
    </message>
    <message>
        <source>识别中…</source>
        <translation>Erkennen…</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>没有可翻译的文字</source>
        <translation>Kein Text zum Übersetzen</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>In der Zwischenablage ist kein Bild.</translation>
    </message>
    <message>
        <source>无法把图片放到剪贴板。</source>
        <translation>Das Bild konnte nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>没有可更新的贴图。</source>
        <translation>Es gibt keinen Pin zum Aktualisieren.</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>Wird kopiert …</translation>
    </message>
    <message>
        <source>截图 %1</source>
        <translation>Bildschirmfoto %1</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>更多分类</source>
        <translation>Weitere Kategorien</translation>
    </message>
    <message>
        <source>笑脸</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>人物</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>美食</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>活动</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>出行</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>旗帜</source>
        <translation>Flaggen</translation>
    </message>
</context>
<context>
    <name>EntryPoint</name>
    <message>
        <source>vistrel：已中断。</source>
        <translation>vistrel: abgebrochen.</translation>
    </message>
    <message>
        <source>vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>vistrel: Das laufende Vistrel ist nicht erreichbar: Es startet und beendet sich immer wieder.</translation>
    </message>
    <message>
        <source>vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。</source>
        <translation>vistrel: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt); bitte in einer Desktop-Sitzung starten.</translation>
    </message>
    <message>
        <source>vistrel：无法载入程序库，请重新安装 Vistrel：%1</source>
        <translation>vistrel: Die Programmbibliothek kann nicht geladen werden, bitte installieren Sie Vistrel neu: %1</translation>
    </message>
    <message>
        <source>vistrel：正在运行的 Vistrel 没有响应。</source>
        <translation>vistrel: Das laufende Vistrel antwortet nicht.</translation>
    </message>
    <message>
        <source>设置已重置</source>
        <translation>Einstellungen zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>FileMove</name>
    <message>
        <source>目标文件已存在。</source>
        <translation>Die Zieldatei existiert bereits.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>跟随系统</source>
        <translation>Wie System</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>保存到剪贴板</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Lokal speichern</translation>
    </message>
    <message>
        <source>回车键默认动作</source>
        <translation>Aktion der Eingabetaste</translation>
    </message>
    <message>
        <source>保存到文件</source>
        <translation>In eine Datei speichern</translation>
    </message>
    <message>
        <source>保存到剪贴板与文件</source>
        <translation>In die Zwischenablage und in eine Datei</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Erkennen und übersetzen</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>双击动作</source>
        <translation>Doppelklick-Aktion</translation>
    </message>
    <message>
        <source>截图完成时播放声音</source>
        <translation>Ton abspielen, wenn eine Aufnahme fertig ist</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Letzte Aufnahmen</translation>
    </message>
    <message>
        <source>保留数量</source>
        <translation>Anzahl behalten</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Letzte Aufnahmen löschen</translation>
    </message>
    <message>
        <source>截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。</source>
        <translation>Von jeder Aufnahme bleibt eine Kopie auf diesem Rechner, die auch nach dem Überschreiben der Zwischenablage über das Tray-Menü zu finden ist.</translation>
    </message>
    <message>
        <source>Pin 窗口</source>
        <translation>Angeheftete Fenster</translation>
    </message>
    <message>
        <source>Pin 后关闭编辑器</source>
        <translation>Editor nach dem Anheften schließen</translation>
    </message>
    <message>
        <source>Pin 窗口始终置顶</source>
        <translation>Angeheftete Fenster immer im Vordergrund</translation>
    </message>
    <message>
        <source>已关闭 Pin 保留数量</source>
        <translation>Geschlossene Fenster behalten</translation>
    </message>
    <message>
        <source>仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。</source>
        <translation>Nur die ältesten geschlossenen Bilder werden automatisch entfernt; offene angeheftete Fenster bleiben unberührt. Originale werden bei Bedarf gelesen, um Speicher zu sparen.</translation>
    </message>
    <message>
        <source>单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。</source>
        <translation>Klicken zum Bearbeiten, ziehen zum Verschieben, scrollen zum Zoomen, doppelklicken zum Schließen; geschlossene Fenster lassen sich aus der Bibliothek wiederherstellen.</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Nicht erteilt</translation>
    </message>
    <message>
        <source>屏幕录制权限</source>
        <translation>Berechtigung zur Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>在 X11 桌面中，截图与录屏无需单独授权；Wayland 会话暂不支持截图。</source>
        <translation>Auf einem X11-Desktop brauchen Bildschirmfotos und -aufnahmen keine eigene Erlaubnis; Wayland-Sitzungen werden noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>需要重新启动 App 生效</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>语言设置会在重新启动后生效。</source>
        <translation>Die Sprache gilt nach einem Neustart.</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message>
        <source>请手动退出并重新打开 Vistrel。</source>
        <translation>Bitte Vistrel selbst beenden und wieder öffnen.</translation>
    </message>
    <message>
        <source>语言设置未能保存，重新启动后仍会使用原来的语言。</source>
        <translation>Die Spracheinstellung konnte nicht gespeichert werden; nach einem Neustart bliebe die bisherige Sprache.</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>Das laufende Vistrel ist nicht erreichbar: Es startet und beendet sich immer wieder.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，或结束它后重新启动。</source>
        <translation>Das laufende Vistrel hat nicht innerhalb von %1 Sekunden geantwortet; es ist vielleicht beschäftigt oder hängt. Versuchen Sie es später erneut oder beenden Sie es und starten Sie Vistrel neu.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 没有响应。请结束它后重新启动。</source>
        <translation>Das laufende Vistrel antwortet nicht. Beenden Sie es und starten Sie Vistrel neu.</translation>
    </message>
</context>
<context>
    <name>HandedImage</name>
    <message>
        <source>未在所选内容中找到图片。</source>
        <translation>In der Auswahl wurde kein Bild gefunden.</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>Das Bild ist zu groß (über %1 MB) für die Erkennung.</translation>
    </message>
    <message>
        <source>图片的像素过多，无法识别。</source>
        <translation>Das Bild hat zu viele Pixel für die Erkennung.</translation>
    </message>
</context>
<context>
    <name>HotKeyAction</name>
    <message>
        <source>区域截图</source>
        <translation>Bereichsaufnahme</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Fensteraufnahme</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>延迟截图（最前置窗口）</source>
        <translation>Verzögerte Aufnahme (vorderstes Fenster)</translation>
    </message>
    <message>
        <source>延迟截图（全屏）</source>
        <translation>Verzögerte Aufnahme (ganzer Bildschirm)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（全屏）</source>
        <translation>Bildschirmaufnahme starten / beenden (ganzer Bildschirm)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（区域）</source>
        <translation>Bildschirmaufnahme starten / beenden (Bereich)</translation>
    </message>
    <message>
        <source>开始 / 结束录音</source>
        <translation>Tonaufnahme starten / beenden</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Erkennen und übersetzen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Auf Bildschirm anheften</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>打开设置</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>从剪贴板标注</source>
        <translation>Aus der Zwischenablage beschriften</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>截图</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>编辑器</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>截图快捷键</source>
        <translation>Tastenkürzel für Bildschirmfotos</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Aufnahme-Tastenkürzel</translation>
    </message>
    <message>
        <source>编辑器快捷键</source>
        <translation>Editor-Tastenkürzel</translation>
    </message>
    <message>
        <source>恢复当前页默认快捷键</source>
        <translation>Standardkürzel dieses Abschnitts wiederherstellen</translation>
    </message>
    <message>
        <source>点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete 清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。</source>
        <translation>Auf ein Kürzel klicken und die neue Kombination drücken; Backspace oder Entf löscht es. Editor-Kürzel gelten nur in den Editorfenstern dieses Programms.</translation>
    </message>
    <message>
        <source>已被占用</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>此快捷键已被其他程序占用，未能注册为全局快捷键。</source>
        <translation>Ein anderes Programm belegt dieses Tastenkürzel; es konnte nicht global registriert werden.</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ImageExportError</name>
    <message>
        <source>无法导出 %1 格式</source>
        <translation>%1 kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>Die Bilddaten konnten nicht erzeugt werden</translation>
    </message>
    <message>
        <source>当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。</source>
        <translation>Dieses System kann kein WebP exportieren. Bitte PNG, JPEG, HEIC oder PDF verwenden.</translation>
    </message>
    <message>
        <source>WebP 编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Der WebP-Encoder konnte nicht geladen werden. Installieren Sie das Paket %1 und versuchen Sie es erneut (%2)</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>无法读取这个 HEIC 图片。</source>
        <translation>Dieses HEIC-Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>图片太大，无法打开。</source>
        <translation>Das Bild ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>无法读取这个图片。</source>
        <translation>Dieses Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Der HEIC-Codec konnte nicht geladen werden. Installieren Sie das Paket %1 und versuchen Sie es erneut (%2)</translation>
    </message>
</context>
<context>
    <name>InlineCaptureEditorController</name>
    <message>
        <source>保存…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Intent</name>
    <message>
        <source>区域截图</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Ganzen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>识别剪贴板文字</source>
        <translation>Text aus der Zwischenablage erkennen</translation>
    </message>
    <message>
        <source>开始录屏</source>
        <translation>Bildschirmaufnahme starten</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Bildschirmaufnahme beenden</translation>
    </message>
</context>
<context>
    <name>IntentRunner</name>
    <message>
        <source>Vistrel 尚未准备好，请先打开一次 App。</source>
        <translation>Vistrel ist noch nicht bereit; bitte öffnen Sie die App zuerst einmal.</translation>
    </message>
    <message>
        <source>截图正在进行中，没有开始新的截图。</source>
        <translation>Ein Bildschirmfoto läuft bereits; es wurde kein neues begonnen.</translation>
    </message>
    <message>
        <source>已取消截图倒计时，没有开始新的截图。</source>
        <translation>Der Countdown wurde abgebrochen; es wurde kein neues Bildschirmfoto begonnen.</translation>
    </message>
    <message>
        <source>已开始窗口截图。</source>
        <translation>Fensteraufnahme gestartet.</translation>
    </message>
    <message>
        <source>已开始全屏截图。</source>
        <translation>Bildschirmaufnahme des ganzen Bildschirms gestartet.</translation>
    </message>
    <message>
        <source>已开始区域截图。</source>
        <translation>Bereichsaufnahme gestartet.</translation>
    </message>
    <message>
        <source>已有录制正在进行。</source>
        <translation>Es läuft bereits eine Aufnahme.</translation>
    </message>
    <message>
        <source>正在选择录制区域，没有开始新的录屏。</source>
        <translation>Der Aufnahmebereich wird gerade gewählt; es wurde keine neue Aufnahme begonnen.</translation>
    </message>
    <message>
        <source>已取消录屏倒计时，没有开始录屏。</source>
        <translation>Der Aufnahme-Countdown wurde abgebrochen; es wurde keine Aufnahme begonnen.</translation>
    </message>
    <message>
        <source>已开始录屏。</source>
        <translation>Bildschirmaufnahme gestartet.</translation>
    </message>
    <message>
        <source>当前没有正在进行的录制。</source>
        <translation>Es läuft keine Aufnahme.</translation>
    </message>
    <message>
        <source>已停止录屏。</source>
        <translation>Bildschirmaufnahme beendet.</translation>
    </message>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>In der Zwischenablage ist kein Bild.</translation>
    </message>
    <message>
        <source>未识别到文字。</source>
        <translation>Es wurde kein Text gefunden.</translation>
    </message>
    <message>
        <source>已识别文字并复制到剪贴板。</source>
        <translation>Der Text wurde erkannt und in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>已开始延迟窗口截图。</source>
        <translation>Verzögerte Fensteraufnahme gestartet.</translation>
    </message>
    <message>
        <source>已开始延迟全屏截图。</source>
        <translation>Verzögerte Vollbildaufnahme gestartet.</translation>
    </message>
    <message>
        <source>已在编辑器中打开剪贴板图片。</source>
        <translation>Das Bild aus der Zwischenablage wurde im Editor geöffnet.</translation>
    </message>
</context>
<context>
    <name>KeptRecordingMessage</name>
    <message>
        <source>录制文件没有保存</source>
        <translation>Die Aufnahme wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>Die Aufnahme liegt weiterhin unter: %1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Im Ordner zeigen</translation>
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
        <translation>Start bei der Anmeldung konnte nicht ausgeschaltet werden: %1</translation>
    </message>
    <message>
        <source>无法开启登录时启动：找不到程序的路径。</source>
        <translation>Start bei der Anmeldung konnte nicht eingeschaltet werden: Der Pfad des Programms wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>无法开启登录时启动：%1</source>
        <translation>Start bei der Anmeldung konnte nicht eingeschaltet werden: %1</translation>
    </message>
</context>
<context>
    <name>LeftoverRecordings</name>
    <message>
        <source>上次有录制没有保存完</source>
        <translation>Eine Aufnahme vom letzten Mal wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>找不到文件夹“%1”</source>
        <translation>Ordner „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>已保存到：
%1</source>
        <translation>Gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>无法移动，仍保存在：
%1</source>
        <translation>Konnte nicht verschoben werden; liegt weiterhin unter:
%1</translation>
    </message>
    <message>
        <source>没有保存的录制仍保存在：
%1</source>
        <translation>Nicht gespeicherte Aufnahmen liegen weiterhin unter:
%1</translation>
    </message>
    <message>
        <source>有录制文件没有保存</source>
        <translation>Eine Aufnahme wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>无法读取录音数据，MP3 编码未完成。</source>
        <translation>Die Aufnahmedaten konnten nicht gelesen werden; die MP3-Kodierung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>MP3 编码器初始化失败。</source>
        <translation>Der MP3-Kodierer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>无法写入 MP3 文件。</source>
        <translation>Die MP3-Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MenuBarController</name>
    <message>
        <source>区域截图</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Ganzen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>延迟截图</source>
        <translation>Verzögerte Aufnahme</translation>
    </message>
    <message>
        <source>最前置窗口</source>
        <translation>Vorderstes Fenster</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message>
        <source>延迟时长</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>延迟录制</source>
        <translation>Verzögerte Aufnahme starten</translation>
    </message>
    <message>
        <source>全屏录屏</source>
        <translation>Ganzen Bildschirm aufzeichnen</translation>
    </message>
    <message>
        <source>区域录屏</source>
        <translation>Bereich aufzeichnen</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Ton aufnehmen</translation>
    </message>
    <message>
        <source>打开图片…</source>
        <translation>Bild öffnen …</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Aus der Zwischenablage öffnen</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Letzte Aufnahmen</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin-Bibliothek</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Unterstützen</translation>
    </message>
    <message>
        <source>退出 %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Bildschirmaufnahme beenden</translation>
    </message>
    <message>
        <source>开始录屏（全屏）</source>
        <translation>Bildschirmaufnahme starten (ganzer Bildschirm)</translation>
    </message>
    <message>
        <source>开始录屏（区域）</source>
        <translation>Bildschirmaufnahme starten (Bereich)</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Tonaufnahme beenden</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Tonaufnahme starten</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MenuBarTray</name>
    <message>
        <source>%1 — 截图与标注</source>
        <translation>%1 — Aufnehmen und beschriften</translation>
    </message>
    <message>
        <source>%1 正在运行，但没有系统托盘</source>
        <translation>%1 läuft, aber es gibt keinen Systemabschnitt der Kontrollleiste</translation>
    </message>
    <message>
        <source>这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；在终端运行 vistrel settings 可以打开设置。</source>
        <translation>Dieser Desktop kann keine Symbole in einer Kontrollleiste zeigen, daher ist das Menü von %1 nicht sichtbar. Tastenkürzel und Befehlszeile funktionieren wie gewohnt; mit vistrel settings im Terminal öffnen sich die Einstellungen.</translation>
    </message>
</context>
<context>
    <name>ModernToolbar</name>
    <message>
        <source>选择</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Lokal speichern</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Auf Bildschirm anheften</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Erkennen und übersetzen</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>90° nach links drehen</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>90° nach rechts drehen</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）</source>
        <translation>Anmerkungen auswählen (beim Zeichnen wählt auch Strg+Klick aus; mit Strg+Umschalt ziehen Sie das Bild in ein anderes Programm)</translation>
    </message>
</context>
<context>
    <name>MosaicFilter</name>
    <message>
        <source>马赛克无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Das Mosaik kann nicht geladen werden. Installieren Sie das Paket %1 und versuchen Sie es erneut (%2)</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>无法创建影片文件（%1）</source>
        <translation>Die Filmdatei kann nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>无法打开视频编码器（%1）</source>
        <translation>Der Video-Encoder kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>无法打开音频编码器（%1）</source>
        <translation>Der Audio-Encoder kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>无法写入影片文件（%1）</source>
        <translation>Die Filmdatei kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>编码失败（%1）</source>
        <translation>Kodierung fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>无法转换画面（%1）</source>
        <translation>Das Bild kann nicht umgewandelt werden (%1)</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>文字识别引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Die Texterkennung konnte nicht geladen werden. Installieren Sie die Pakete %1 und versuchen Sie es erneut (%2)</translation>
    </message>
    <message>
        <source>文字识别失败。</source>
        <translation>Texterkennung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>文字识别引擎无法启动：缺少中文或英文识别数据，请安装 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试</source>
        <translation>Die Texterkennung kann nicht starten: Die chinesischen oder englischen Erkennungsdaten fehlen. Installieren Sie die Pakete tesseract-ocr-chi-sim und tesseract-ocr-eng und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>OCRSidebarModel</name>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>Der Übersetzungsdienst hat nichts zurückgegeben; bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Nichts zu kopieren</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Übersetzung kopiert</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Originaltext kopiert</translation>
    </message>
</context>
<context>
    <name>OCRSidebarView</name>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Erkannter Text</translation>
    </message>
    <message>
        <source>保留排版</source>
        <translation>Layout beibehalten</translation>
    </message>
    <message>
        <source>重排段落</source>
        <translation>Absätze umbrechen</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>显示原文</source>
        <translation>Original anzeigen</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Zielsprache</translation>
    </message>
</context>
<context>
    <name>OfflineTranslation</name>
    <message>
        <source>离线翻译中断，请重试。</source>
        <translation>Die Offline-Übersetzung wurde unterbrochen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>尚未安装这对语言的离线翻译包。请安装 %1 后重试。</source>
        <translation>Das Offline-Übersetzungspaket für dieses Sprachpaar ist nicht installiert. Bitte %1 installieren und erneut versuchen.</translation>
    </message>
    <message>
        <source>退出码 %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>离线翻译失败：Apertium 的 %1 翻译出错（%2）。请重新安装这对语言的 Apertium 语言包后重试。</source>
        <translation>Offline-Übersetzung fehlgeschlagen: Die Apertium-Übersetzung %1 meldete einen Fehler (%2). Installieren Sie das Apertium-Sprachpaket dieses Paars neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>找不到离线翻译程序 %1。请安装 apertium 软件包，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>Das Offline-Übersetzungsprogramm %1 wurde nicht gefunden. Installieren Sie das Paket apertium oder wählen Sie unter Einstellungen › Übersetzung eine Online-Übersetzung.</translation>
    </message>
    <message>
        <source>离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>Die Offline-Übersetzung kann %1 nicht ins %2 übersetzen. Wählen Sie eine andere Zielsprache oder unter Einstellungen › Übersetzung eine Online-Übersetzung.</translation>
    </message>
</context>
<context>
    <name>PinImageView</name>
    <message>
        <source>单击编辑，拖动移动，滚轮缩放，双击关闭</source>
        <translation>Klicken zum Bearbeiten, Ziehen zum Verschieben, Mausrad zum Zoomen, Doppelklick zum Schließen</translation>
    </message>
</context>
<context>
    <name>PinLibraryCardDelegate</name>
    <message>
        <source>显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PinLibraryController</name>
    <message>
        <source>Pin 图库</source>
        <translation>Pin-Bibliothek</translation>
    </message>
    <message>
        <source>暂无 Pin 图片，截图后点击“图钉”即可添加。</source>
        <translation>Noch keine angehefteten Bilder. Nehmen Sie ein Bildschirmfoto auf und klicken Sie auf die Stecknadel.</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Alle Pins schließen</translation>
    </message>
    <message>
        <source>%1 张 Pin 图片，%2 个已打开</source>
        <translation>%1 angeheftete Bilder, %2 geöffnet</translation>
    </message>
</context>
<context>
    <name>PinLibraryStore</name>
    <message>
        <source>找不到 Pin 图片，可能已被删除。</source>
        <translation>Das angeheftete Bild wurde nicht gefunden; es wurde vielleicht gelöscht.</translation>
    </message>
    <message>
        <source>无法读取 Pin 图片。</source>
        <translation>Das angeheftete Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Pin 图库需要注意</source>
        <translation>Pin-Bibliothek braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。</source>
        <translation>Die Liste der Pin-Bibliothek fehlte; %1 Pins wurden aus ihren Bilddateien neu aufgelistet.</translation>
    </message>
    <message>
        <source>无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。</source>
        <translation>Die Liste der Pin-Bibliothek „%1“ kann nicht geöffnet werden: %2. Bis sie lesbar ist, wird die Pin-Bibliothek nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。</source>
        <translation>Die Pin-Bibliothek enthält %1 unbrauchbare Einträge, die nicht gesichert werden können (%2). Bis dahin wird die Pin-Bibliothek nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。</source>
        <translation>Die Pin-Bibliothek enthielt %1 unbrauchbare Einträge; sie wurden in „%2“ gesichert, ihre Bilder bleiben an ihrem Ort.</translation>
    </message>
    <message>
        <source>Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。</source>
        <translation>Die Liste der Pin-Bibliothek „%1“ kann weder gelesen noch gesichert werden. Bis dahin wird die Pin-Bibliothek nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。</source>
        <translation>Die Liste der Pin-Bibliothek war nicht lesbar; %1 Pins wurden aus ihren Bilddateien neu aufgelistet. Die alte Liste wurde als „%2“ gesichert.</translation>
    </message>
</context>
<context>
    <name>PinWindowController</name>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin-Bibliothek</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Alle Pins schließen</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Pin 操作失败</source>
        <translation>Anheften fehlgeschlagen</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PrivacyReview</name>
    <message>
        <source>人脸</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>银行卡号</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Ausweisnummer</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewController</name>
    <message>
        <source>隐私检查中…</source>
        <translation>Datenschutzprüfung läuft…</translation>
    </message>
    <message>
        <source>隐私检查</source>
        <translation>Datenschutzprüfung</translation>
    </message>
    <message>
        <source>图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。</source>
        <translation>Das Bild wurde geändert (zugeschnitten oder gedreht); die Stellen stimmen nicht mehr. Bitte erneut prüfen.</translation>
    </message>
    <message>
        <source>未检查人脸：%1</source>
        <translation>Gesichter nicht geprüft: %1</translation>
    </message>
    <message>
        <source>未检查文字：%1</source>
        <translation>Text nicht geprüft: %1</translation>
    </message>
    <message>
        <source>隐私检查失败</source>
        <translation>Datenschutzprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>未发现可能敏感的信息</source>
        <translation>Keine möglicherweise vertraulichen Angaben gefunden</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewView</name>
    <message>
        <source>隐私检查</source>
        <translation>Datenschutzprüfung</translation>
    </message>
    <message>
        <source>发现 %1 处可能敏感的信息，勾选后一键打码。</source>
        <translation>%1 möglicherweise vertrauliche Stellen gefunden. Auswählen, um sie auf einmal zu verpixeln.</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>全部打码</source>
        <translation>Alle verpixeln</translation>
    </message>
    <message>
        <source>只打码选中（%1）</source>
        <translation>Nur Auswahl verpixeln (%1)</translation>
    </message>
</context>
<context>
    <name>PrivacyScanner</name>
    <message>
        <source>找不到人脸识别模型（opencv-data）</source>
        <translation>Das Gesichtserkennungsmodell fehlt (opencv-data)</translation>
    </message>
    <message>
        <source>人脸</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Die Datenschutzprüfung konnte nicht geladen werden. Installieren Sie die Pakete %1 und versuchen Sie es erneut (%2)</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>无法访问文件夹：%1</source>
        <translation>Auf den Ordner kann nicht zugegriffen werden: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>文件夹“%1”属于其他用户。</source>
        <translation>Der Ordner „%1“ gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>文件夹“%1”允许其他用户访问。</source>
        <translation>Andere Benutzer können auf den Ordner „%1“ zugreifen.</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，没有写入。</source>
        <translation>„%1“ ist keine normale Datei; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>无法连接声音服务器。</source>
        <translation>Keine Verbindung zum Soundserver.</translation>
    </message>
    <message>
        <source>无法录制系统声音。</source>
        <translation>Der Systemton kann nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>无法录制麦克风。</source>
        <translation>Das Mikrofon kann nicht aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>RecentCapturesMenu</name>
    <message>
        <source>暂无最近截图</source>
        <translation>Keine letzten Aufnahmen</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Letzte Aufnahmen löschen</translation>
    </message>
    <message>
        <source>重新复制</source>
        <translation>Erneut kopieren</translation>
    </message>
    <message>
        <source>在编辑器中打开</source>
        <translation>Im Editor öffnen</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>An den Bildschirm heften</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>RecorderError</name>
    <message>
        <source>录制已在进行中。</source>
        <translation>Es läuft bereits eine Aufnahme.</translation>
    </message>
    <message>
        <source>没有采集到画面，录制未生成文件。</source>
        <translation>Es wurden keine Bilder aufgenommen; die Aufnahme hat keine Datei erzeugt.</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>录制进程意外结束，录制已中断。已保留中断前录下的内容。</source>
        <translation>Der Aufnahmeprozess wurde unerwartet beendet und die Aufnahme unterbrochen. Das bis zur Unterbrechung Aufgenommene wurde behalten.</translation>
    </message>
    <message>
        <source>无法启动录制进程：%1</source>
        <translation>Der Aufnahmeprozess konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>录制进程意外结束，录制已中断。中断前还没有录下任何内容。</source>
        <translation>Der Aufnahmeprozess wurde unerwartet beendet und die Aufnahme unterbrochen. Bis dahin war noch nichts aufgenommen.</translation>
    </message>
</context>
<context>
    <name>RecordingBarController</name>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Fortsetzen</translation>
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
        <translation>s bis zur Aufnahme · zum Abbrechen klicken</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>Der Bildschirm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>麦克风未授权，本次仅录制系统声音</source>
        <translation>Kein Mikrofonzugriff; diesmal wird nur der Systemton aufgenommen</translation>
    </message>
    <message>
        <source>正在生成录音文件…</source>
        <translation>Audiodatei wird erstellt…</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>已保存录制文件</source>
        <translation>Aufnahme gespeichert</translation>
    </message>
    <message>
        <source>需要麦克风权限</source>
        <translation>Mikrofonzugriff erforderlich</translation>
    </message>
    <message>
        <source>找不到可录音的麦克风。请在声音设置中选择输入设备后重试。</source>
        <translation>Kein Mikrofon für die Aufnahme gefunden. Wählen Sie in den Toneinstellungen ein Eingabegerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>已保存录制文件，但电脑太忙，丢失了 %1% 的画面</source>
        <translation>Aufnahme gespeichert, doch der Computer war zu ausgelastet: %1 % der Bilder fehlen</translation>
    </message>
    <message>
        <source>正在开始录制…</source>
        <translation>Aufnahme wird gestartet …</translation>
    </message>
    <message>
        <source>找不到可用的麦克风，本次录制没有声音</source>
        <translation>Kein nutzbares Mikrofon; diese Aufnahme hat keinen Ton</translation>
    </message>
    <message>
        <source>无法连接声音服务，本次录制没有声音</source>
        <translation>Keine Verbindung zum Tondienst; diese Aufnahme hat keinen Ton</translation>
    </message>
    <message>
        <source>截图进行中，请先完成或取消截图再录制</source>
        <translation>Ein Bildschirmfoto läuft. Schließen Sie es ab oder brechen Sie es ab, bevor Sie aufnehmen.</translation>
    </message>
</context>
<context>
    <name>RecordingDelivery</name>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>Die Aufnahme liegt weiterhin unter: %1</translation>
    </message>
    <message>
        <source>已录制的部分已保存到：%1</source>
        <translation>Das bisher Aufgenommene wurde gespeichert unter: %1</translation>
    </message>
    <message>
        <source>无法保存到“%1”：%2
请另选保存位置。</source>
        <translation>Speichern in „%1“ nicht möglich: %2
Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>保存录制</source>
        <translation>Aufnahme speichern</translation>
    </message>
    <message>
        <source>无法保存录制文件</source>
        <translation>Aufnahme konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>无法打开所在文件夹</source>
        <translation>Der enthaltende Ordner konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>没有文件管理器响应。文件所在的文件夹：%1</source>
        <translation>Kein Dateimanager hat geantwortet. Ordner der Datei: %1</translation>
    </message>
    <message>
        <source>无法打开录制文件</source>
        <translation>Die Aufnahme konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>没有应用程序能打开这个文件。文件保存在：%1</source>
        <translation>Keine Anwendung konnte diese Datei öffnen. Die Datei liegt unter: %1</translation>
    </message>
</context>
<context>
    <name>RecordingEngine</name>
    <message>
        <source>录制编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Die Aufnahme-Encoder konnten nicht geladen werden. Installieren Sie die Pakete %1 und versuchen Sie es erneut (%2)</translation>
    </message>
</context>
<context>
    <name>RecordingRegionView</name>
    <message>
        <source>拖动选择录屏区域 · Esc 取消</source>
        <translation>Bereich für die Aufnahme aufziehen · Esc bricht ab</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsView</name>
    <message>
        <source>录屏声音</source>
        <translation>Ton der Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Systemton aufnehmen</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>录屏默认保存为 MP4（H.264），录音格式可在下方选择，输出目录可在「保存」页分别设置。</source>
        <translation>Bildschirmaufnahmen werden standardmäßig als MP4 (H.264) gespeichert; das Tonformat wird unten gewählt, die Zielordner getrennt auf der Seite „Speichern“.</translation>
    </message>
    <message>
        <source>录制流程</source>
        <translation>Ablauf der Aufnahme</translation>
    </message>
    <message>
        <source>立即开始</source>
        <translation>Sofort starten</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <source>5 秒</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>10 秒</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>延迟开始</source>
        <translation>Verzögerter Start</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>录制完成后</source>
        <translation>Nach der Aufnahme</translation>
    </message>
    <message>
        <source>延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时即可取消。“自动播放”会用系统默认播放器打开录制文件。</source>
        <translation>Ein verzögerter Start zeigt einen Countdown; erneutes Drücken des Aufnahmekürzels oder ein Klick auf den Countdown bricht ab. „Abspielen“ öffnet die Aufnahme im Standardplayer.</translation>
    </message>
    <message>
        <source>录屏格式</source>
        <translation>Format der Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>H.264（兼容性最好）</source>
        <translation>H.264 (am verträglichsten)</translation>
    </message>
    <message>
        <source>H.265 / HEVC（体积更小）</source>
        <translation>H.265 / HEVC (kleinere Dateien)</translation>
    </message>
    <message>
        <source>视频编码</source>
        <translation>Videocodec</translation>
    </message>
    <message>
        <source>容器格式</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>H.265 体积更小，但旧版播放器或部分网站可能不支持；系统不支持时会自动回退到 H.264。音频固定为 AAC。</source>
        <translation>H.265 ergibt kleinere Dateien, wird aber von älteren Playern und manchen Websites nicht unterstützt; wo es fehlt, wird H.264 verwendet. Der Ton ist immer AAC.</translation>
    </message>
    <message>
        <source>录音格式</source>
        <translation>Tonformat</translation>
    </message>
    <message>
        <source>M4A（AAC）</source>
        <translation>M4A (AAC)</translation>
    </message>
    <message>
        <source>MP3（192 kbps）</source>
        <translation>MP3 (192 kbit/s)</translation>
    </message>
    <message>
        <source>MP3 由 LAME 编码器（libmp3lame）生成，兼容性更广；M4A（AAC）由 FFmpeg 的 AAC 编码器生成，体积更小。</source>
        <translation>MP3 erzeugt der LAME-Kodierer (libmp3lame), es läuft fast überall; M4A (AAC) erzeugt der AAC-Kodierer von FFmpeg, es ist kleiner.</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>打开声音设置</source>
        <translation>Toneinstellungen öffnen</translation>
    </message>
    <message>
        <source>重新检测麦克风</source>
        <translation>Mikrofon erneut prüfen</translation>
    </message>
    <message>
        <source>Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 PipeWire）的默认输入设备，可在系统的声音设置中选择。</source>
        <translation>Linux fragt nicht nach einer Mikrofonberechtigung: Aufnahmen verwenden den Standardeingang des Tonservers (PulseAudio oder PipeWire), der in den Toneinstellungen des Systems gewählt wird.</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Tastenkürzel für Aufnahmen</translation>
    </message>
    <message>
        <source>检测中…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>未找到可用的麦克风</source>
        <translation>Kein nutzbares Mikrofon gefunden</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3</source>
        <translation>Bildschirm %1 · Bereich %2 · Ton %3</translation>
    </message>
</context>
<context>
    <name>SaveSettingsView</name>
    <message>
        <source>截图保存目录</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>录屏保存目录</source>
        <translation>Bildschirmaufnahmen</translation>
    </message>
    <message>
        <source>录音保存目录</source>
        <translation>Tonaufnahmen</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>文件扩展名</source>
        <translation>Dateiendung</translation>
    </message>
    <message>
        <source>日期（年-月-日）</source>
        <translation>Datum (Jahr-Monat-Tag)</translation>
    </message>
    <message>
        <source>时间（时分秒）</source>
        <translation>Uhrzeit (Stunde Minute Sekunde)</translation>
    </message>
    <message>
        <source>四位年份</source>
        <translation>Jahr, vierstellig</translation>
    </message>
    <message>
        <source>两位月份</source>
        <translation>Monat, zweistellig</translation>
    </message>
    <message>
        <source>两位日期</source>
        <translation>Tag, zweistellig</translation>
    </message>
    <message>
        <source>小时（00–23）</source>
        <translation>Stunde (00–23)</translation>
    </message>
    <message>
        <source>两位分钟</source>
        <translation>Minuten, zweistellig</translation>
    </message>
    <message>
        <source>两位秒钟</source>
        <translation>Sekunden, zweistellig</translation>
    </message>
    <message>
        <source>带分隔符的时间（时-分-秒）</source>
        <translation>Uhrzeit mit Trennzeichen (Stunde-Minute-Sekunde)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>保存格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>图片质量</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>保存到文件时同时复制到剪贴板</source>
        <translation>Beim Speichern auch in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。录屏与录音默认仍保存到“文稿”，可分别在下方修改。</source>
        <translation>Das Format gilt für gespeicherte Aufnahmen, den Editor und den Befehl „Speichern…“ der angehefteten Fenster. Bildschirm- und Tonaufnahmen landen in „Dokumente“, sofern unten nicht anders gewählt.</translation>
    </message>
    <message>
        <source>保存目录</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>可用变量</source>
        <translation>Verfügbare Platzhalter</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>文件名格式最多 %1 个字符，多出的部分未被接受。</source>
        <translation>Das Dateinamensformat hat höchstens %1 Zeichen; der Rest wurde nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>ScreenPermissionOverlayController</name>
    <message>
        <source>桌面拒绝了截图请求</source>
        <translation>Der Desktop hat das Bildschirmfoto verweigert</translation>
    </message>
    <message>
        <source>允许 Vistrel 读取屏幕内容</source>
        <translation>Vistrel das Lesen des Bildschirms erlauben</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>Diese Sitzung erlaubt keine Bildschirmfotos. Wählen Sie im Anmeldebildschirm eine X11-Sitzung (Xorg) oder erlauben Sie Vistrel Bildschirmfotos in den Datenschutzeinstellungen des Desktops und starten Sie die App neu.</translation>
    </message>
    <message>
        <source>也可以确认 DISPLAY 指向正在运行的 X 服务器。</source>
        <translation>Prüfen Sie auch, ob DISPLAY auf einen laufenden X-Server zeigt.</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Systemeinstellungen öffnen</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>已获得权限，请重新启动 App 后生效。</source>
        <translation>Zugriff erteilt; starten Sie die App neu, damit er wirksam wird.</translation>
    </message>
    <message>
        <source>已获得截屏权限，请重新启动 App</source>
        <translation>Bildschirmfoto-Zugriff erteilt; bitte die App neu starten</translation>
    </message>
    <message>
        <source>仍未获得权限：请确认 Vistrel 运行在 X11 会话中。</source>
        <translation>Noch kein Zugriff: Bitte stellen Sie sicher, dass Vistrel in einer X11-Sitzung läuft.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>写入失败</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ScreenSource</name>
    <message>
        <source>没有可用的 X11 显示。</source>
        <translation>Keine X11-Anzeige verfügbar.</translation>
    </message>
</context>
<context>
    <name>SeparatorMarkButton</name>
    <message>
        <source>移除分割线</source>
        <translation>Trennlinie entfernen</translation>
    </message>
    <message>
        <source>添加分割线</source>
        <translation>Trennlinie hinzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>无法打开链接</source>
        <translation>Link kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1</source>
        <translation>Dieser Desktop hat kein Programm, das ihn öffnen kann (etwa xdg-open). Adresse: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>通用</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Unterstützen</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderView</name>
    <message>
        <source>按下快捷键…</source>
        <translation>Tastenkürzel drücken…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>需含 Ctrl/Alt/Super</source>
        <translation>Strg/Alt/Super nötig</translation>
    </message>
</context>
<context>
    <name>SoundCapture</name>
    <message>
        <source>无法录制声音，请安装 %1 软件包后重试（%2）</source>
        <translation>Ton kann nicht aufgenommen werden. Installieren Sie das Paket %1 und versuchen Sie es erneut (%2)</translation>
    </message>
</context>
<context>
    <name>SponsorSettingsView</name>
    <message>
        <source>赞助开发者</source>
        <translation>Entwickler unterstützen</translation>
    </message>
    <message>
        <source>所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。</source>
        <translation>Alle Funktionen bleiben dauerhaft kostenlos. Eine Spende ist ganz freiwillig: Sie schaltet nichts frei und ändert nichts an künftigen Updates.</translation>
    </message>
    <message>
        <source>扫码赞助</source>
        <translation>Per QR-Code spenden</translation>
    </message>
    <message>
        <source>所有功能永久免费，金额随意，完全自愿。</source>
        <translation>Alle Funktionen bleiben kostenlos; jeder Betrag, ganz freiwillig.</translation>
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
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>Das Bild ist zu groß (über %1 MB) für die Erkennung.</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>Vistrel 需要 X11 会话：在 Wayland 会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。</source>
        <translation>Vistrel braucht eine X11-Sitzung: In einer Wayland-Sitzung werden Aufnahmen schwarz oder unvollständig. Bitte abmelden und eine X11-(Xorg-)Sitzung wählen.</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>无法使用的记录太多，无法另存。</source>
        <translation>Zu viele unbrauchbare Einträge, um sie beiseitezulegen.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>Die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>Ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>Dies ist ein Ordner</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>Beim Lesen oder Schreiben des Datenträgers ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>Die Datei wird gerade verwendet</translation>
    </message>
</context>
<context>
    <name>TextResultModel</name>
    <message>
        <source>OCR 与翻译均在本地完成</source>
        <translation>Erkennung und Übersetzung liefen auf diesem Computer</translation>
    </message>
    <message>
        <source>OCR 本地完成，译文由 %1 在线翻译</source>
        <translation>Erkennung auf diesem Computer, Übersetzung online durch %1</translation>
    </message>
    <message>
        <source>源语言与目标语言相同，已切换到 %1</source>
        <translation>Ausgangs- und Zielsprache waren gleich; auf %1 umgestellt</translation>
    </message>
    <message>
        <source>已取消翻译</source>
        <translation>Übersetzung abgebrochen</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Originaltext kopiert</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Übersetzung kopiert</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Nichts zu kopieren</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>没有可复制的原图</source>
        <translation>Kein Originalbild zum Kopieren</translation>
    </message>
    <message>
        <source>已复制原图</source>
        <translation>Originalbild kopiert</translation>
    </message>
</context>
<context>
    <name>TextResultView</name>
    <message>
        <source>带波浪线的字词识别得不够确定，使用前请对照原图核对。</source>
        <translation>Die Wörter mit Wellenlinie wurden nicht sicher erkannt: Prüfen Sie sie vor der Verwendung am Bild.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Erkannter Text</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>复制原图</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Übersetzungsdienst</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>翻译中…</source>
        <translation>Wird übersetzt…</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Übersetzung kopieren</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 Zeichen</translation>
    </message>
</context>
<context>
    <name>TextResultWindow</name>
    <message>
        <source>OCR 结果</source>
        <translation>OCR-Ergebnis</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPanel</name>
    <message>
        <source>置顶</source>
        <translation>Ganz nach vorne</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Ganz nach hinten</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>横排</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>竖排</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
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
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>像素化</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>笔刷宽度</source>
        <translation>Pinselbreite</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Datenschutz-Verpixelung</translation>
    </message>
    <message>
        <source>自动识别人脸、姓名、手机号、邮箱、身份证等并打码</source>
        <translation>Gesichter, Namen, Telefonnummern, E-Mails, Ausweisnummern usw. automatisch finden und verpixeln</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <source>单点</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>平铺样式</source>
        <translation>Kachelung</translation>
    </message>
    <message>
        <source>斜向</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Zuschneiden</translation>
    </message>
</context>
<context>
    <name>TranslationBackend</name>
    <message>
        <source>系统翻译由系统框架处理。</source>
        <translation>Die Systemübersetzung übernimmt das System selbst.</translation>
    </message>
    <message>
        <source>离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。</source>
        <translation>Die Offline-Übersetzung braucht die Sprachdaten von Apertium; installieren Sie das Sprachpaar mit der Paketverwaltung.</translation>
    </message>
    <message>
        <source>识别的文字已经是%1，无需翻译。请换一个目标语言。</source>
        <translation>Der erkannte Text ist bereits auf %1. Wählen Sie eine andere Zielsprache.</translation>
    </message>
    <message>
        <source>离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>Die Offline-Übersetzung muss die Sprache des Textes kennen. Wählen Sie die Ausgangssprache oder unter Einstellungen › Übersetzung eine Online-Übersetzung.</translation>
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
        <translation>Baidu-Übersetzungsfehler %1: %2</translation>
    </message>
    <message>
        <source>%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。</source>
        <translation>Der API-Schlüssel für %1 enthält ungültige Zeichen. Bitte unter Einstellungen › Übersetzung neu eingeben.</translation>
    </message>
    <message>
        <source>DeepL 不支持该目标语言。</source>
        <translation>DeepL unterstützt diese Zielsprache nicht.</translation>
    </message>
    <message>
        <source>翻译失败（HTTP %1）：%2</source>
        <translation>Übersetzung fehlgeschlagen (HTTP %1): %2</translation>
    </message>
    <message>
        <source>翻译服务的回复过大，已放弃读取。</source>
        <translation>Die Antwort des Übersetzungsdienstes war zu groß und wurde verworfen.</translation>
    </message>
    <message>
        <source>请求超时。</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。</source>
        <translation>Für %1 ist noch kein API-Schlüssel eingetragen. Bitte unter Einstellungen › Übersetzung eingeben.</translation>
    </message>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>Der Übersetzungsdienst hat nichts geliefert. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>Der Schlüsselbund kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>找不到翻译服务的服务器，请检查网络连接。</source>
        <translation>Der Server des Übersetzungsdienstes wurde nicht gefunden. Bitte prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>翻译服务拒绝了连接。</source>
        <translation>Der Übersetzungsdienst hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>翻译服务中途断开了连接，请重试。</source>
        <translation>Der Übersetzungsdienst hat die Verbindung getrennt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>无法与翻译服务建立安全连接。</source>
        <translation>Es konnte keine sichere Verbindung zum Übersetzungsdienst hergestellt werden.</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试。</source>
        <translation>Die Netzwerkverbindung ist fehlgeschlagen. Bitte prüfen Sie das Netzwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接翻译服务。</source>
        <translation>Der Übersetzungsdienst ist über den Proxyserver nicht erreichbar.</translation>
    </message>
    <message>
        <source>翻译服务把请求转到了别的地址，已拒绝。</source>
        <translation>Der Übersetzungsdienst hat die Anfrage an eine andere Adresse umgeleitet; die Umleitung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>翻译服务的回复无法读取。</source>
        <translation>Die Antwort des Übersetzungsdienstes konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，是否免费及具体额度以 DeepL 官网说明为准。</source>
        <translation>Nach der Anmeldung bei DeepL API Free erhalten Sie einen Schlüssel mit der Endung :fx; ob er kostenlos ist und wie viel er erlaubt, steht auf der Website von DeepL.</translation>
    </message>
    <message>
        <source>申请 DeepL API Free</source>
        <translation>Bei DeepL API Free anmelden</translation>
    </message>
    <message>
        <source>百度翻译</source>
        <translation>Baidu Translate</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>Geheimer Schlüssel</translation>
    </message>
    <message>
        <source>在百度翻译开放平台申请“通用文本翻译”，是否免费及具体额度以平台说明为准。</source>
        <translation>Beantragen Sie auf der offenen Plattform von Baidu Translate die „allgemeine Textübersetzung“; ob sie kostenlos ist und wie viel sie erlaubt, steht dort.</translation>
    </message>
    <message>
        <source>打开百度翻译开放平台</source>
        <translation>Plattform von Baidu Translate öffnen</translation>
    </message>
    <message>
        <source>Bing / Azure 翻译</source>
        <translation>Bing / Azure Translator</translation>
    </message>
    <message>
        <source>订阅 Key</source>
        <translation>Abonnementschlüssel</translation>
    </message>
    <message>
        <source>区域（如 eastasia，可留空）</source>
        <translation>Region (z. B. eastasia; darf leer sein)</translation>
    </message>
    <message>
        <source>Azure AI Translator 是否提供免费额度以 Azure 官网为准。Key 与区域可在 Azure 门户的 Translator 资源中找到。</source>
        <translation>Ob Azure AI Translator ein kostenloses Kontingent hat, steht auf der Website von Azure. Schlüssel und Region finden Sie in der Translator-Ressource im Azure-Portal.</translation>
    </message>
    <message>
        <source>Azure 翻译定价</source>
        <translation>Preise von Azure Translator</translation>
    </message>
    <message>
        <source>打开 Azure 门户</source>
        <translation>Azure-Portal öffnen</translation>
    </message>
    <message>
        <source>保存 Key</source>
        <translation>Schlüssel speichern</translation>
    </message>
    <message>
        <source>Key 保存在系统钥匙串，不会写入偏好设置文件。</source>
        <translation>Schlüssel liegen im Schlüsselbund des Systems, nie in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Übersetzungsdienst</translation>
    </message>
    <message>
        <source>系统自带（离线）</source>
        <translation>Eingebaut (offline)</translation>
    </message>
    <message>
        <source>Bing 翻译</source>
        <translation>Bing Translator</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Standarddienst</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>Schlüsselbund nicht lesbar</translation>
    </message>
    <message>
        <source>无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。</source>
        <translation>Der Schlüsselbund konnte nicht gelesen werden, gespeicherte Schlüssel werden nicht angezeigt; leer gelassene Felder bleiben beim Speichern unverändert.</translation>
    </message>
    <message>
        <source>Key 只能包含英文字母、数字和符号，未保存。</source>
        <translation>Schlüssel dürfen nur lateinische Buchstaben, Ziffern und Zeichen enthalten; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>无法保存到钥匙串：钥匙串服务不可用。</source>
        <translation>Speichern im Schlüsselbund nicht möglich: Kein Schlüsselbunddienst verfügbar.</translation>
    </message>
    <message>
        <source>未能读取钥匙串，已保存的 Key 保持不变。</source>
        <translation>Der Schlüsselbund konnte nicht gelesen werden; gespeicherte Schlüssel blieben unverändert.</translation>
    </message>
    <message>
        <source>保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。</source>
        <translation>Speichern im Schlüsselbund fehlgeschlagen. Prüfen Sie, ob der Schlüsselbunddienst läuft und entsperrt ist.</translation>
    </message>
    <message>
        <source>已保存到钥匙串；未能读取的空白项保持原样。</source>
        <translation>Im Schlüsselbund gespeichert; nicht lesbare leere Felder blieben unverändert.</translation>
    </message>
    <message>
        <source>已保存到钥匙串</source>
        <translation>Im Schlüsselbund gespeichert</translation>
    </message>
    <message>
        <source>在线引擎需要你自己的 API Key，文字会发送到对应服务商。</source>
        <translation>Online-Dienste brauchen einen eigenen API-Schlüssel; der Text wird an diesen Dienst gesendet.</translation>
    </message>
    <message>
        <source>系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。</source>
        <translation>Eingebaut: ganz offline mit den auf diesem Rechner installierten Apertium-Sprachpaaren, kostenlos.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>无法读取设置文件“%1”，更改未保存。</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden; Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。</source>
        <translation>Die Einstellungsdatei war nicht lesbar; alle Einstellungen sind wieder auf ihrem Standard. Die alte Datei wurde als „%1“ gesichert.</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。</source>
        <translation>Die Einstellungsdatei „%1“ ist nicht lesbar; vorerst gelten die Standardeinstellungen, die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>设置内容太多，超过 %1 MB，无法保存。</source>
        <translation>Die Einstellungen sind größer als %1 MB und können nicht gespeichert werden.</translation>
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
        <translation>Der Bereich liegt auf keinem Bildschirm.</translation>
    </message>
    <message>
        <source>不支持这块屏幕的颜色格式。</source>
        <translation>Das Farbformat dieses Bildschirms wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>X 服务器没有返回屏幕图像。</source>
        <translation>Der X-Server hat kein Bildschirmbild geliefert.</translation>
    </message>
</context>
<context>
    <name>X11ScreenSource</name>
    <message>
        <source>与 X 服务器的连接已断开。</source>
        <translation>Die Verbindung zum X-Server wurde getrennt.</translation>
    </message>
</context>
</TS>
