<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AacFileEncoder</name>
    <message>
        <source>无法生成 M4A 文件：%1</source>
        <translation>No se pudo crear el archivo M4A: %1</translation>
    </message>
</context>
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>官网：</source>
        <translation>Sitio web: </translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>Contacto: </translation>
    </message>
    <message>
        <source>第三方组件与开源许可</source>
        <translation>Componentes de terceros y licencias de código abierto</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。截图本身不会离开你的电脑。</source>
        <translation>El reconocimiento de texto se hace en este equipo; con un motor de traducción en línea solo se envía el texto reconocido a ese servicio. Las capturas nunca salen de tu equipo.</translation>
    </message>
    <message>
        <source>界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，完整许可文本见 /usr/share/doc/&lt;软件包名&gt;/copyright。</source>
        <translation>La interfaz usa Qt (LGPL-3.0). Cada componente llega como biblioteca compartida de los paquetes de la distribución; los textos completos de las licencias están en /usr/share/doc/&lt;paquete&gt;/copyright.</translation>
    </message>
    <message>
        <source>WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可：Copyright (c) 2010, Google Inc. All rights reserved. 完整许可文本见 /usr/share/doc/libwebp7/copyright。</source>
        <translation>La codificación WebP usa libwebp bajo la licencia BSD-3-Clause: Copyright (c) 2010, Google Inc. All rights reserved. El texto completo de la licencia está en /usr/share/doc/libwebp7/copyright.</translation>
    </message>
    <message>
        <source>MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，源代码可从 LAME 项目网站 lame.sourceforge.io 获取。</source>
        <translation>La codificación MP3 usa LAME (libmp3lame) bajo la licencia LGPL-2.0, enlazada como la biblioteca compartida independiente libmp3lame.so.0, que puede sustituirse por separado; el texto completo de la licencia está en /usr/share/doc/libmp3lame0/copyright y el código fuente puede obtenerse en el sitio del proyecto LAME, lame.sourceforge.io.</translation>
    </message>
    <message>
        <source>HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。</source>
        <translation>HEIC usa libheif (LGPL-3.0) y x265 (GPL-2.0); la grabación de pantalla usa libavcodec, libavformat y otras bibliotecas de FFmpeg (LGPL-2.1 o posterior; GPL-2.0 o posterior con los codificadores x264/x265).</translation>
    </message>
    <message>
        <source>文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）保存在系统钥匙串。</source>
        <translation>El reconocimiento de texto usa Tesseract (Apache-2.0), la detección de caras OpenCV (Apache-2.0), la traducción sin conexión Apertium (GPL-3.0, ejecutado como programa aparte); las claves se guardan en el llavero del sistema mediante QtKeychain (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>本地截图、标注与 OCR 工具</source>
        <translation>Capturas, anotaciones y OCR en local</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>Sobre nosotros</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>无法开始录音，请检查麦克风权限。</source>
        <translation>No se pudo iniciar la grabación. Compruebe el acceso al micrófono.</translation>
    </message>
    <message>
        <source>录音没有生成文件。</source>
        <translation>La grabación no generó ningún archivo.</translation>
    </message>
    <message>
        <source>无法写入录音文件（%1）</source>
        <translation>No se pudo escribir la grabación de sonido (%1)</translation>
    </message>
</context>
<context>
    <name>CanvasTextEditor</name>
    <message>
        <source>Ctrl+↩ 完成 · Esc 取消</source>
        <translation>Ctrl+↩ Listo · Esc Cancelar</translation>
    </message>
</context>
<context>
    <name>CaptureController</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s para la captura · haga clic para cancelar</translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation>Error en la captura</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>请先关闭这个窗口，再截图</source>
        <translation>Cierre primero esta ventana y después haga la captura</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>截图失败：%1</source>
        <translation>Error en la captura: %1</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>No se encuentra la pantalla correspondiente.</translation>
    </message>
    <message>
        <source>没有找到可截取的窗口。</source>
        <translation>No se encontró ninguna ventana para capturar.</translation>
    </message>
    <message>
        <source>截图超时，请检查屏幕录制权限后重试。</source>
        <translation>La captura agotó el tiempo. Comprueba el permiso de grabación de pantalla y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>Esta sesión no permite capturas. Elija una sesión X11 (Xorg) en la pantalla de inicio de sesión, o permita a Vistrel hacer capturas en la configuración de privacidad del escritorio, y reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>CaptureHistoryStore</name>
    <message>
        <source>找不到存放截图历史的文件夹。</source>
        <translation>No se encuentra la carpeta del historial de capturas.</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>No se pudieron crear los datos de la imagen</translation>
    </message>
    <message>
        <source>截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。</source>
        <translation>El historial de capturas tiene entradas inutilizables que no se pudieron apartar; el historial no se actualiza por ahora.</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3</source>
        <translation>%1 entradas del historial de capturas no eran utilizables y se guardaron en %2; sus archivos siguen donde estaban: %3</translation>
    </message>
    <message>
        <source>截图历史不可用：%1</source>
        <translation>El historial de capturas no está disponible: %1</translation>
    </message>
    <message>
        <source>无法打开截图历史的清单：%1</source>
        <translation>No se puede abrir la lista del historial de capturas: %1</translation>
    </message>
    <message>
        <source>无法读取截图历史，也无法另存其清单，截图历史暂不更新。</source>
        <translation>No se puede leer el historial de capturas ni guardar aparte su lista; el historial no se actualiza por ahora.</translation>
    </message>
    <message>
        <source>无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。</source>
        <translation>No se pudo leer la lista del historial de capturas; se volvieron a listar %1 capturas desde sus archivos. La lista anterior se guardó como %2.</translation>
    </message>
</context>
<context>
    <name>CaptureToolbarSettingsView</name>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，独立编辑器不受影响。</source>
        <translation>Arrastra para reordenar; los interruptores muestran u ocultan elementos; haz clic en la barra al final de la fila para añadir o quitar un separador. Todos los botones pueden ocultarse: Cancelar y Hecho siguen funcionando con Esc / Intro. Solo afecta a las barras de la captura de área, no a la ventana del editor.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>ColorChipButton</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>自定义颜色…</source>
        <translation>Color personalizado…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>多余的参数：%1</source>
        <translation>Argumento de más: %1</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Orden desconocida: %1</translation>
    </message>
    <message>
        <source>用法：vistrel [命令]
不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。

命令：
</source>
        <translation>Uso: vistrel [orden]
Sin orden, inicia Vistrel; si ya se está ejecutando, la orden pasa al Vistrel en ejecución.

Órdenes:
</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>Mostrar la versión</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>Mostrar esta ayuda</translation>
    </message>
    <message>
        <source>ocr 需要一个图片文件，或用 - 表示标准输入。</source>
        <translation>ocr necesita un archivo de imagen, o - para la entrada estándar.</translation>
    </message>
    <message>
        <source>识别图片文件（- 为标准输入）中的文字</source>
        <translation>Reconocer el texto de un archivo de imagen (- para la entrada estándar)</translation>
    </message>
</context>
<context>
    <name>CommandLineAdaptor</name>
    <message>
        <source>只接受同一用户的请求。</source>
        <translation>Solo se aceptan solicitudes del mismo usuario.</translation>
    </message>
    <message>
        <source>命令行过长。</source>
        <translation>La línea de órdenes es demasiado larga.</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Orden desconocida: %1</translation>
    </message>
</context>
<context>
    <name>CountdownView</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s para la captura · haga clic para cancelar</translation>
    </message>
</context>
<context>
    <name>EditorTextRecognition</name>
    <message>
        <source>识别并翻译中…</source>
        <translation>Reconociendo y traduciendo…</translation>
    </message>
    <message>
        <source>识别中…</source>
        <translation>Reconociendo…</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Error de reconocimiento</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>没有可翻译的文字</source>
        <translation>No hay texto que traducir</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>No hay ninguna imagen en el portapapeles.</translation>
    </message>
    <message>
        <source>无法把图片放到剪贴板。</source>
        <translation>No se pudo poner la imagen en el portapapeles.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>没有可更新的贴图。</source>
        <translation>No hay ningún pin que actualizar.</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>Copiando…</translation>
    </message>
    <message>
        <source>截图 %1</source>
        <translation>Captura %1</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>更多分类</source>
        <translation>Más categorías</translation>
    </message>
    <message>
        <source>笑脸</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>人物</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>美食</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>活动</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>出行</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>旗帜</source>
        <translation>Banderas</translation>
    </message>
</context>
<context>
    <name>EntryPoint</name>
    <message>
        <source>vistrel：已中断。</source>
        <translation>vistrel: interrumpido.</translation>
    </message>
    <message>
        <source>vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>vistrel: no se puede contactar con el Vistrel en ejecución: se inicia y se cierra una y otra vez.</translation>
    </message>
    <message>
        <source>vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。</source>
        <translation>vistrel: no se encontró una pantalla gráfica (DISPLAY no está definido); inícielo en una sesión de escritorio.</translation>
    </message>
    <message>
        <source>vistrel：无法载入程序库，请重新安装 Vistrel：%1</source>
        <translation>vistrel: no se puede cargar la biblioteca del programa; reinstale Vistrel: %1</translation>
    </message>
    <message>
        <source>vistrel：正在运行的 Vistrel 没有响应。</source>
        <translation>vistrel: el Vistrel en ejecución no responde.</translation>
    </message>
    <message>
        <source>设置已重置</source>
        <translation>Ajustes restablecidos</translation>
    </message>
</context>
<context>
    <name>FileMove</name>
    <message>
        <source>目标文件已存在。</source>
        <translation>El archivo de destino ya existe.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>保存到剪贴板</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Guardar localmente</translation>
    </message>
    <message>
        <source>回车键默认动作</source>
        <translation>Acción de la tecla Intro</translation>
    </message>
    <message>
        <source>保存到文件</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>保存到剪贴板与文件</source>
        <translation>Copiar al portapapeles y guardar en archivo</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Reconocer y traducir</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>双击动作</source>
        <translation>Acción del doble clic</translation>
    </message>
    <message>
        <source>截图完成时播放声音</source>
        <translation>Reproducir un sonido al terminar una captura</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Capturas recientes</translation>
    </message>
    <message>
        <source>保留数量</source>
        <translation>Cantidad guardada</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Borrar capturas recientes</translation>
    </message>
    <message>
        <source>截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。</source>
        <translation>Se guarda una copia de cada captura en este equipo, así que puede recuperarse desde el menú de la bandeja aunque se sobrescriba el portapapeles.</translation>
    </message>
    <message>
        <source>Pin 窗口</source>
        <translation>Ventanas fijadas</translation>
    </message>
    <message>
        <source>Pin 后关闭编辑器</source>
        <translation>Cerrar el editor después de fijar</translation>
    </message>
    <message>
        <source>Pin 窗口始终置顶</source>
        <translation>Mantener las ventanas fijadas encima</translation>
    </message>
    <message>
        <source>已关闭 Pin 保留数量</source>
        <translation>Fijadas cerradas que se guardan</translation>
    </message>
    <message>
        <source>仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。</source>
        <translation>Solo se eliminan automáticamente las imágenes cerradas más antiguas; las fijadas abiertas no se ven afectadas. Los originales se leen cuando hace falta para ahorrar memoria.</translation>
    </message>
    <message>
        <source>单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。</source>
        <translation>Haz clic para editar, arrastra para mover, usa la rueda para ampliar y doble clic para cerrar; las fijadas cerradas se recuperan desde la biblioteca.</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Concedido</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>No concedido</translation>
    </message>
    <message>
        <source>屏幕录制权限</source>
        <translation>Permiso de grabación de pantalla</translation>
    </message>
    <message>
        <source>在 X11 桌面中，截图与录屏无需单独授权；Wayland 会话暂不支持截图。</source>
        <translation>En un escritorio X11, capturar y grabar la pantalla no necesita permiso aparte; las sesiones Wayland aún no son compatibles.</translation>
    </message>
    <message>
        <source>需要重新启动 App 生效</source>
        <translation>Reinicia para aplicar</translation>
    </message>
    <message>
        <source>语言设置会在重新启动后生效。</source>
        <translation>El idioma se aplica tras reiniciar.</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>Error al reiniciar</translation>
    </message>
    <message>
        <source>请手动退出并重新打开 Vistrel。</source>
        <translation>Cierra y vuelve a abrir Vistrel manualmente.</translation>
    </message>
    <message>
        <source>语言设置未能保存，重新启动后仍会使用原来的语言。</source>
        <translation>No se pudo guardar el ajuste de idioma; tras reiniciar se seguiría usando el idioma anterior.</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>No se puede contactar con Vistrel: se inicia y se cierra una y otra vez.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，或结束它后重新启动。</source>
        <translation>El Vistrel en ejecución no respondió en %1 segundos; puede estar ocupado o bloqueado. Vuelve a intentarlo más tarde, o ciérralo e inicia Vistrel de nuevo.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 没有响应。请结束它后重新启动。</source>
        <translation>El Vistrel en ejecución no responde. Ciérralo e inicia Vistrel de nuevo.</translation>
    </message>
</context>
<context>
    <name>HandedImage</name>
    <message>
        <source>未在所选内容中找到图片。</source>
        <translation>No se encontró ninguna imagen en la selección.</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>La imagen es demasiado grande (más de %1 MB) para reconocerla.</translation>
    </message>
    <message>
        <source>图片的像素过多，无法识别。</source>
        <translation>La imagen tiene demasiados píxeles para reconocerla.</translation>
    </message>
</context>
<context>
    <name>HotKeyAction</name>
    <message>
        <source>区域截图</source>
        <translation>Captura de área</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Captura de ventana</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Captura de pantalla completa</translation>
    </message>
    <message>
        <source>延迟截图（最前置窗口）</source>
        <translation>Captura con retardo (ventana frontal)</translation>
    </message>
    <message>
        <source>延迟截图（全屏）</source>
        <translation>Captura con retardo (pantalla completa)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（全屏）</source>
        <translation>Iniciar / detener grabación (pantalla completa)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（区域）</source>
        <translation>Iniciar / detener grabación (área)</translation>
    </message>
    <message>
        <source>开始 / 结束录音</source>
        <translation>Iniciar / detener grabación de sonido</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Reconocer y traducir</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Fijar en pantalla</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>打开设置</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>从剪贴板标注</source>
        <translation>Anotar desde el portapapeles</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>截图</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabación</translation>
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
        <translation>Atajos de captura</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Atajos de grabación</translation>
    </message>
    <message>
        <source>编辑器快捷键</source>
        <translation>Atajos del editor</translation>
    </message>
    <message>
        <source>恢复当前页默认快捷键</source>
        <translation>Restablecer los atajos de esta sección</translation>
    </message>
    <message>
        <source>点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete 清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。</source>
        <translation>Haz clic en un atajo y pulsa la nueva combinación; Retroceso o Supr lo borra. Los atajos del editor solo funcionan en las ventanas de edición de este programa.</translation>
    </message>
    <message>
        <source>已被占用</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>此快捷键已被其他程序占用，未能注册为全局快捷键。</source>
        <translation>Otro programa usa este atajo, así que no se pudo registrar como atajo global.</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>ImageExportError</name>
    <message>
        <source>无法导出 %1 格式</source>
        <translation>No se puede exportar %1</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>No se pudieron crear los datos de la imagen</translation>
    </message>
    <message>
        <source>当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。</source>
        <translation>Este sistema no puede exportar WebP. Usa PNG, JPEG, HEIC o PDF.</translation>
    </message>
    <message>
        <source>WebP 编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>No se pudo cargar el codificador WebP. Instale el paquete %1 e inténtelo de nuevo (%2)</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>无法读取这个 HEIC 图片。</source>
        <translation>No se puede leer esta imagen HEIC.</translation>
    </message>
    <message>
        <source>图片太大，无法打开。</source>
        <translation>La imagen es demasiado grande para abrirla.</translation>
    </message>
    <message>
        <source>无法读取这个图片。</source>
        <translation>No se puede leer esta imagen.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>No se puede abrir el archivo «%1».</translation>
    </message>
    <message>
        <source>HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>No se pudo cargar el códec HEIC. Instale el paquete %1 e inténtelo de nuevo (%2)</translation>
    </message>
</context>
<context>
    <name>InlineCaptureEditorController</name>
    <message>
        <source>保存…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>Intent</name>
    <message>
        <source>区域截图</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capturar pantalla completa</translation>
    </message>
    <message>
        <source>识别剪贴板文字</source>
        <translation>Reconocer texto del portapapeles</translation>
    </message>
    <message>
        <source>开始录屏</source>
        <translation>Iniciar grabación de pantalla</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Detener grabación de pantalla</translation>
    </message>
</context>
<context>
    <name>IntentRunner</name>
    <message>
        <source>Vistrel 尚未准备好，请先打开一次 App。</source>
        <translation>Vistrel aún no está listo; abra la aplicación una vez primero.</translation>
    </message>
    <message>
        <source>截图正在进行中，没有开始新的截图。</source>
        <translation>Ya hay una captura en curso; no se inició otra.</translation>
    </message>
    <message>
        <source>已取消截图倒计时，没有开始新的截图。</source>
        <translation>Se canceló la cuenta atrás; no se inició ninguna captura.</translation>
    </message>
    <message>
        <source>已开始窗口截图。</source>
        <translation>Captura de ventana iniciada.</translation>
    </message>
    <message>
        <source>已开始全屏截图。</source>
        <translation>Captura de pantalla completa iniciada.</translation>
    </message>
    <message>
        <source>已开始区域截图。</source>
        <translation>Captura de área iniciada.</translation>
    </message>
    <message>
        <source>已有录制正在进行。</source>
        <translation>Ya hay una grabación en curso.</translation>
    </message>
    <message>
        <source>正在选择录制区域，没有开始新的录屏。</source>
        <translation>Se está eligiendo el área de grabación; no se inició otra grabación.</translation>
    </message>
    <message>
        <source>已取消录屏倒计时，没有开始录屏。</source>
        <translation>Se canceló la cuenta atrás; no se inició la grabación.</translation>
    </message>
    <message>
        <source>已开始录屏。</source>
        <translation>Grabación de pantalla iniciada.</translation>
    </message>
    <message>
        <source>当前没有正在进行的录制。</source>
        <translation>No hay ninguna grabación en curso.</translation>
    </message>
    <message>
        <source>已停止录屏。</source>
        <translation>Grabación de pantalla detenida.</translation>
    </message>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>No hay ninguna imagen en el portapapeles.</translation>
    </message>
    <message>
        <source>未识别到文字。</source>
        <translation>No se encontró texto.</translation>
    </message>
    <message>
        <source>已识别文字并复制到剪贴板。</source>
        <translation>Texto reconocido y copiado al portapapeles.</translation>
    </message>
    <message>
        <source>已开始延迟窗口截图。</source>
        <translation>Se inició una captura de ventana con retardo.</translation>
    </message>
    <message>
        <source>已开始延迟全屏截图。</source>
        <translation>Se inició una captura de pantalla completa con retardo.</translation>
    </message>
    <message>
        <source>已在编辑器中打开剪贴板图片。</source>
        <translation>Se abrió la imagen del portapapeles en el editor.</translation>
    </message>
</context>
<context>
    <name>KeptRecordingMessage</name>
    <message>
        <source>录制文件没有保存</source>
        <translation>La grabación no se guardó</translation>
    </message>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>La grabación sigue guardada en: %1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>好</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>无法关闭登录时启动：%1</source>
        <translation>No se pudo desactivar el inicio al iniciar sesión: %1</translation>
    </message>
    <message>
        <source>无法开启登录时启动：找不到程序的路径。</source>
        <translation>No se pudo activar el inicio al iniciar sesión: no se encuentra la ruta del programa.</translation>
    </message>
    <message>
        <source>无法开启登录时启动：%1</source>
        <translation>No se pudo activar el inicio al iniciar sesión: %1</translation>
    </message>
</context>
<context>
    <name>LeftoverRecordings</name>
    <message>
        <source>上次有录制没有保存完</source>
        <translation>Una grabación de la última vez no se guardó</translation>
    </message>
    <message>
        <source>找不到文件夹“%1”</source>
        <translation>No se encuentra la carpeta «%1»</translation>
    </message>
    <message>
        <source>已保存到：
%1</source>
        <translation>Guardado en:
%1</translation>
    </message>
    <message>
        <source>无法移动，仍保存在：
%1</source>
        <translation>No se pudo mover; sigue guardado en:
%1</translation>
    </message>
    <message>
        <source>没有保存的录制仍保存在：
%1</source>
        <translation>Las grabaciones que no se guardaron siguen en:
%1</translation>
    </message>
    <message>
        <source>有录制文件没有保存</source>
        <translation>Hay una grabación sin guardar</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>无法读取录音数据，MP3 编码未完成。</source>
        <translation>No se pudieron leer los datos grabados; la codificación MP3 no se completó.</translation>
    </message>
    <message>
        <source>MP3 编码器初始化失败。</source>
        <translation>No se pudo iniciar el codificador MP3.</translation>
    </message>
    <message>
        <source>无法写入 MP3 文件。</source>
        <translation>No se pudo escribir el archivo MP3.</translation>
    </message>
</context>
<context>
    <name>MenuBarController</name>
    <message>
        <source>区域截图</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capturar pantalla completa</translation>
    </message>
    <message>
        <source>延迟截图</source>
        <translation>Captura retardada</translation>
    </message>
    <message>
        <source>最前置窗口</source>
        <translation>Ventana en primer plano</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>延迟时长</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>延迟录制</source>
        <translation>Grabación retardada</translation>
    </message>
    <message>
        <source>全屏录屏</source>
        <translation>Grabar pantalla completa</translation>
    </message>
    <message>
        <source>区域录屏</source>
        <translation>Grabar área</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Grabar sonido</translation>
    </message>
    <message>
        <source>打开图片…</source>
        <translation>Abrir imagen…</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Abrir desde el portapapeles</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Capturas recientes</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Biblioteca de pines</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Patrocinar</translation>
    </message>
    <message>
        <source>退出 %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Detener grabación de pantalla</translation>
    </message>
    <message>
        <source>开始录屏（全屏）</source>
        <translation>Iniciar grabación (pantalla completa)</translation>
    </message>
    <message>
        <source>开始录屏（区域）</source>
        <translation>Iniciar grabación (área)</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Detener grabación de sonido</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Iniciar grabación de sonido</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>No se pudo abrir</translation>
    </message>
</context>
<context>
    <name>MenuBarTray</name>
    <message>
        <source>%1 — 截图与标注</source>
        <translation>%1 — Capturar y anotar</translation>
    </message>
    <message>
        <source>%1 正在运行，但没有系统托盘</source>
        <translation>%1 está en marcha, pero no hay bandeja del sistema</translation>
    </message>
    <message>
        <source>这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；在终端运行 vistrel settings 可以打开设置。</source>
        <translation>Este escritorio no tiene dónde mostrar iconos de bandeja, así que el menú de %1 no se ve. Los atajos y la línea de órdenes funcionan como siempre; ejecute vistrel settings en un terminal para abrir los ajustes.</translation>
    </message>
</context>
<context>
    <name>ModernToolbar</name>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Guardar localmente</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Fijar en pantalla</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Reconocer texto</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Reconocer y traducir</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Girar 90° a la izquierda</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>Girar 90° a la derecha</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）</source>
        <translation>Seleccionar anotaciones (Ctrl+clic también selecciona mientras dibuja; Ctrl+Mayús+arrastrar lleva la imagen a otro programa)</translation>
    </message>
</context>
<context>
    <name>MosaicFilter</name>
    <message>
        <source>马赛克无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>No se puede cargar el mosaico. Instale el paquete %1 e inténtelo de nuevo (%2)</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>无法创建影片文件（%1）</source>
        <translation>No se puede crear el archivo de vídeo (%1)</translation>
    </message>
    <message>
        <source>无法打开视频编码器（%1）</source>
        <translation>No se puede abrir el codificador de vídeo (%1)</translation>
    </message>
    <message>
        <source>无法打开音频编码器（%1）</source>
        <translation>No se puede abrir el codificador de audio (%1)</translation>
    </message>
    <message>
        <source>无法写入影片文件（%1）</source>
        <translation>No se puede escribir el archivo de vídeo (%1)</translation>
    </message>
    <message>
        <source>编码失败（%1）</source>
        <translation>Error de codificación (%1)</translation>
    </message>
    <message>
        <source>无法转换画面（%1）</source>
        <translation>No se puede convertir el fotograma (%1)</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>文字识别引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>No se pudo cargar el motor de reconocimiento de texto. Instale los paquetes %1 e inténtelo de nuevo (%2)</translation>
    </message>
    <message>
        <source>文字识别失败。</source>
        <translation>No se pudo reconocer el texto.</translation>
    </message>
    <message>
        <source>文字识别引擎无法启动：缺少中文或英文识别数据，请安装 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试</source>
        <translation>El motor de reconocimiento de texto no puede iniciarse: faltan los datos de reconocimiento en chino o en inglés. Instala los paquetes tesseract-ocr-chi-sim y tesseract-ocr-eng y vuelve a intentarlo</translation>
    </message>
</context>
<context>
    <name>OCRSidebarModel</name>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>El servicio de traducción no devolvió nada; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>No hay nada que copiar</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Traducción copiada</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Texto original copiado</translation>
    </message>
</context>
<context>
    <name>OCRSidebarView</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Texto reconocido</translation>
    </message>
    <message>
        <source>保留排版</source>
        <translation>Mantener el diseño</translation>
    </message>
    <message>
        <source>重排段落</source>
        <translation>Reorganizar párrafos</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>显示原文</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>OfflineTranslation</name>
    <message>
        <source>离线翻译中断，请重试。</source>
        <translation>La traducción sin conexión se interrumpió. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>尚未安装这对语言的离线翻译包。请安装 %1 后重试。</source>
        <translation>El paquete de traducción sin conexión para este par de idiomas no está instalado. Instala %1 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>退出码 %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>离线翻译失败：Apertium 的 %1 翻译出错（%2）。请重新安装这对语言的 Apertium 语言包后重试。</source>
        <translation>La traducción sin conexión falló: la traducción %1 de Apertium dio un error (%2). Reinstala el paquete de idiomas de Apertium de este par y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>找不到离线翻译程序 %1。请安装 apertium 软件包，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>No se encontró el traductor sin conexión %1. Instala el paquete apertium o elige un motor de traducción en línea en Ajustes › Traducción.</translation>
    </message>
    <message>
        <source>离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>La traducción sin conexión no puede traducir %1 a %2. Elige otro idioma de destino, o un motor de traducción en línea en Ajustes › Traducción.</translation>
    </message>
</context>
<context>
    <name>PinImageView</name>
    <message>
        <source>单击编辑，拖动移动，滚轮缩放，双击关闭</source>
        <translation>Clic para editar, arrastrar para mover, rueda para ampliar, doble clic para cerrar</translation>
    </message>
</context>
<context>
    <name>PinLibraryCardDelegate</name>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PinLibraryController</name>
    <message>
        <source>Pin 图库</source>
        <translation>Biblioteca de pines</translation>
    </message>
    <message>
        <source>暂无 Pin 图片，截图后点击“图钉”即可添加。</source>
        <translation>Aún no hay imágenes fijadas. Haga una captura y pulse el alfiler para añadir una.</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Cerrar todos los pines</translation>
    </message>
    <message>
        <source>%1 张 Pin 图片，%2 个已打开</source>
        <translation>%1 imágenes fijadas, %2 abiertas</translation>
    </message>
</context>
<context>
    <name>PinLibraryStore</name>
    <message>
        <source>找不到 Pin 图片，可能已被删除。</source>
        <translation>No se encuentra la imagen fijada; puede que se haya eliminado.</translation>
    </message>
    <message>
        <source>无法读取 Pin 图片。</source>
        <translation>No se pudo leer la imagen fijada.</translation>
    </message>
    <message>
        <source>Pin 图库需要注意</source>
        <translation>La biblioteca de Pins requiere atención</translation>
    </message>
    <message>
        <source>Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。</source>
        <translation>Faltaba la lista de la biblioteca de Pins; se volvieron a listar %1 Pins desde sus archivos.</translation>
    </message>
    <message>
        <source>无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。</source>
        <translation>No se puede abrir la lista de la biblioteca de Pins «%1»: %2. La biblioteca no se actualiza hasta que pueda leerse.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。</source>
        <translation>La biblioteca de Pins tiene %1 registros inutilizables que no se pueden guardar aparte (%2). Hasta entonces no se actualiza.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。</source>
        <translation>La biblioteca de Pins tenía %1 registros inutilizables; se guardaron en «%2» y sus imágenes siguen en su sitio.</translation>
    </message>
    <message>
        <source>Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。</source>
        <translation>La lista de la biblioteca de Pins «%1» no se puede leer ni guardar aparte. Hasta entonces no se actualiza.</translation>
    </message>
    <message>
        <source>Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。</source>
        <translation>No se pudo leer la lista de la biblioteca de Pins; se volvieron a listar %1 Pins desde sus archivos. La lista anterior se guardó como «%2».</translation>
    </message>
</context>
<context>
    <name>PinWindowController</name>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Biblioteca de pines</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Cerrar todos los pines</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Pin 操作失败</source>
        <translation>Error al fijar</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>PrivacyReview</name>
    <message>
        <source>人脸</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>银行卡号</source>
        <translation>Número de tarjeta bancaria</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Número de identidad</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewController</name>
    <message>
        <source>隐私检查中…</source>
        <translation>Comprobando la privacidad…</translation>
    </message>
    <message>
        <source>隐私检查</source>
        <translation>Comprobación de privacidad</translation>
    </message>
    <message>
        <source>图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。</source>
        <translation>La imagen ha cambiado (recortada o girada); estas posiciones ya no coinciden. Vuelva a comprobarla.</translation>
    </message>
    <message>
        <source>未检查人脸：%1</source>
        <translation>Caras no comprobadas: %1</translation>
    </message>
    <message>
        <source>未检查文字：%1</source>
        <translation>Texto no comprobado: %1</translation>
    </message>
    <message>
        <source>隐私检查失败</source>
        <translation>Error en la comprobación de privacidad</translation>
    </message>
    <message>
        <source>未发现可能敏感的信息</source>
        <translation>No se encontraron datos posiblemente sensibles</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewView</name>
    <message>
        <source>隐私检查</source>
        <translation>Comprobación de privacidad</translation>
    </message>
    <message>
        <source>发现 %1 处可能敏感的信息，勾选后一键打码。</source>
        <translation>Se encontraron %1 datos posiblemente sensibles. Márquelos para pixelarlos de una vez.</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>全部打码</source>
        <translation>Pixelar todo</translation>
    </message>
    <message>
        <source>只打码选中（%1）</source>
        <translation>Pixelar selección (%1)</translation>
    </message>
</context>
<context>
    <name>PrivacyScanner</name>
    <message>
        <source>找不到人脸识别模型（opencv-data）</source>
        <translation>No se encuentra el modelo de detección de caras (opencv-data)</translation>
    </message>
    <message>
        <source>人脸</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>No se pudo cargar el motor de comprobación de privacidad. Instale los paquetes %1 e inténtelo de nuevo (%2)</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>无法访问文件夹：%1</source>
        <translation>No se puede acceder a la carpeta: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>文件夹“%1”属于其他用户。</source>
        <translation>La carpeta «%1» pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>文件夹“%1”允许其他用户访问。</source>
        <translation>Otros usuarios pueden acceder a la carpeta «%1».</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，没有写入。</source>
        <translation>«%1» no es un archivo normal; no se escribió nada.</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>无法连接声音服务器。</source>
        <translation>No se puede conectar con el servidor de sonido.</translation>
    </message>
    <message>
        <source>无法录制系统声音。</source>
        <translation>No se puede grabar el sonido del sistema.</translation>
    </message>
    <message>
        <source>无法录制麦克风。</source>
        <translation>No se puede grabar el micrófono.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>RecentCapturesMenu</name>
    <message>
        <source>暂无最近截图</source>
        <translation>No hay capturas recientes</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Borrar capturas recientes</translation>
    </message>
    <message>
        <source>重新复制</source>
        <translation>Copiar de nuevo</translation>
    </message>
    <message>
        <source>在编辑器中打开</source>
        <translation>Abrir en el editor</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Fijar en pantalla</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>RecorderError</name>
    <message>
        <source>录制已在进行中。</source>
        <translation>Ya hay una grabación en curso.</translation>
    </message>
    <message>
        <source>没有采集到画面，录制未生成文件。</source>
        <translation>No se capturó ningún fotograma, así que la grabación no generó archivo.</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>录制进程意外结束，录制已中断。已保留中断前录下的内容。</source>
        <translation>El proceso de grabación terminó inesperadamente y la grabación se interrumpió. Se ha conservado lo grabado antes de la interrupción.</translation>
    </message>
    <message>
        <source>无法启动录制进程：%1</source>
        <translation>No se pudo iniciar el proceso de grabación: %1</translation>
    </message>
    <message>
        <source>录制进程意外结束，录制已中断。中断前还没有录下任何内容。</source>
        <translation>El proceso de grabación terminó inesperadamente y la grabación se interrumpió. Todavía no se había grabado nada.</translation>
    </message>
</context>
<context>
    <name>RecordingBarController</name>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>RecordingController</name>
    <message>
        <source>秒后开始录制 · 点击取消</source>
        <translation>s para grabar · haga clic para cancelar</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>No se encuentra la pantalla.</translation>
    </message>
    <message>
        <source>麦克风未授权，本次仅录制系统声音</source>
        <translation>Sin acceso al micrófono; esta vez solo se graba el sonido del sistema</translation>
    </message>
    <message>
        <source>正在生成录音文件…</source>
        <translation>Creando el archivo de audio…</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>已保存录制文件</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>需要麦克风权限</source>
        <translation>Se necesita acceso al micrófono</translation>
    </message>
    <message>
        <source>找不到可录音的麦克风。请在声音设置中选择输入设备后重试。</source>
        <translation>No hay micrófono para grabar. Elija un dispositivo de entrada en la configuración de sonido e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>已保存录制文件，但电脑太忙，丢失了 %1% 的画面</source>
        <translation>Grabación guardada, pero el equipo estaba demasiado ocupado y se perdió el %1 % de los fotogramas</translation>
    </message>
    <message>
        <source>正在开始录制…</source>
        <translation>Iniciando la grabación…</translation>
    </message>
    <message>
        <source>找不到可用的麦克风，本次录制没有声音</source>
        <translation>No hay micrófono utilizable; esta grabación no tendrá sonido</translation>
    </message>
    <message>
        <source>无法连接声音服务，本次录制没有声音</source>
        <translation>No se puede conectar con el servidor de sonido; esta grabación no tendrá sonido</translation>
    </message>
    <message>
        <source>截图进行中，请先完成或取消截图再录制</source>
        <translation>Hay una captura en curso. Termínela o cancélela antes de grabar.</translation>
    </message>
</context>
<context>
    <name>RecordingDelivery</name>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>La grabación sigue guardada en: %1</translation>
    </message>
    <message>
        <source>已录制的部分已保存到：%1</source>
        <translation>Lo grabado se ha guardado en: %1</translation>
    </message>
    <message>
        <source>无法保存到“%1”：%2
请另选保存位置。</source>
        <translation>No se pudo guardar en «%1»: %2
Elija otra ubicación.</translation>
    </message>
    <message>
        <source>保存录制</source>
        <translation>Guardar grabación</translation>
    </message>
    <message>
        <source>无法保存录制文件</source>
        <translation>No se pudo guardar la grabación</translation>
    </message>
    <message>
        <source>无法打开所在文件夹</source>
        <translation>No se pudo abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>没有文件管理器响应。文件所在的文件夹：%1</source>
        <translation>Ningún gestor de archivos respondió. Carpeta del archivo: %1</translation>
    </message>
    <message>
        <source>无法打开录制文件</source>
        <translation>No se pudo abrir la grabación</translation>
    </message>
    <message>
        <source>没有应用程序能打开这个文件。文件保存在：%1</source>
        <translation>Ninguna aplicación pudo abrir este archivo. El archivo está guardado en: %1</translation>
    </message>
</context>
<context>
    <name>RecordingEngine</name>
    <message>
        <source>录制编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>No se pudieron cargar los codificadores de grabación. Instale los paquetes %1 e inténtelo de nuevo (%2)</translation>
    </message>
</context>
<context>
    <name>RecordingRegionView</name>
    <message>
        <source>拖动选择录屏区域 · Esc 取消</source>
        <translation>Arrastre para elegir el área · Esc para cancelar</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsView</name>
    <message>
        <source>录屏声音</source>
        <translation>Sonido de la grabación de pantalla</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Grabar el sonido del sistema</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Grabar el micrófono</translation>
    </message>
    <message>
        <source>录屏默认保存为 MP4（H.264），录音格式可在下方选择，输出目录可在「保存」页分别设置。</source>
        <translation>Las grabaciones de pantalla se guardan como MP4 (H.264) de forma predeterminada; el formato de sonido se elige abajo y las carpetas de salida por separado en la página «Guardar».</translation>
    </message>
    <message>
        <source>录制流程</source>
        <translation>Flujo de grabación</translation>
    </message>
    <message>
        <source>立即开始</source>
        <translation>Empezar al instante</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 segundos</translation>
    </message>
    <message>
        <source>5 秒</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <source>10 秒</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>延迟开始</source>
        <translation>Inicio diferido</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>录制完成后</source>
        <translation>Al terminar</translation>
    </message>
    <message>
        <source>延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时即可取消。“自动播放”会用系统默认播放器打开录制文件。</source>
        <translation>Un inicio diferido muestra una cuenta atrás; pulsa de nuevo el atajo de grabación o haz clic en la cuenta atrás para cancelar. «Reproducir» abre la grabación en el reproductor predeterminado.</translation>
    </message>
    <message>
        <source>录屏格式</source>
        <translation>Formato de la grabación de pantalla</translation>
    </message>
    <message>
        <source>H.264（兼容性最好）</source>
        <translation>H.264 (el más compatible)</translation>
    </message>
    <message>
        <source>H.265 / HEVC（体积更小）</source>
        <translation>H.265 / HEVC (archivos más pequeños)</translation>
    </message>
    <message>
        <source>视频编码</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>容器格式</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>H.265 体积更小，但旧版播放器或部分网站可能不支持；系统不支持时会自动回退到 H.264。音频固定为 AAC。</source>
        <translation>H.265 genera archivos más pequeños, pero puede que reproductores antiguos o algunos sitios web no lo admitan; si no está disponible se usa H.264. El sonido es siempre AAC.</translation>
    </message>
    <message>
        <source>录音格式</source>
        <translation>Formato de audio</translation>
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
        <translation>El MP3 lo genera el codificador LAME (libmp3lame) y se reproduce casi en todas partes; el M4A (AAC) lo genera el codificador AAC de FFmpeg y ocupa menos.</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>Estado del micrófono</translation>
    </message>
    <message>
        <source>打开声音设置</source>
        <translation>Abrir la configuración de sonido</translation>
    </message>
    <message>
        <source>重新检测麦克风</source>
        <translation>Comprobar de nuevo el micrófono</translation>
    </message>
    <message>
        <source>Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 PipeWire）的默认输入设备，可在系统的声音设置中选择。</source>
        <translation>Linux no pide permiso para el micrófono: las grabaciones usan la entrada predeterminada del servidor de sonido (PulseAudio o PipeWire), que se elige en la configuración de sonido del sistema.</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Atajos de grabación</translation>
    </message>
    <message>
        <source>检测中…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>未找到可用的麦克风</source>
        <translation>No se encontró ningún micrófono utilizable</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3</source>
        <translation>Pantalla %1 · Región %2 · Sonido %3</translation>
    </message>
</context>
<context>
    <name>SaveSettingsView</name>
    <message>
        <source>截图保存目录</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>录屏保存目录</source>
        <translation>Grabaciones de pantalla</translation>
    </message>
    <message>
        <source>录音保存目录</source>
        <translation>Grabaciones de sonido</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>文件扩展名</source>
        <translation>Extensión del archivo</translation>
    </message>
    <message>
        <source>日期（年-月-日）</source>
        <translation>Fecha (año-mes-día)</translation>
    </message>
    <message>
        <source>时间（时分秒）</source>
        <translation>Hora (hora minuto segundo)</translation>
    </message>
    <message>
        <source>四位年份</source>
        <translation>Año, cuatro dígitos</translation>
    </message>
    <message>
        <source>两位月份</source>
        <translation>Mes, dos dígitos</translation>
    </message>
    <message>
        <source>两位日期</source>
        <translation>Día, dos dígitos</translation>
    </message>
    <message>
        <source>小时（00–23）</source>
        <translation>Hora (00–23)</translation>
    </message>
    <message>
        <source>两位分钟</source>
        <translation>Minutos, dos dígitos</translation>
    </message>
    <message>
        <source>两位秒钟</source>
        <translation>Segundos, dos dígitos</translation>
    </message>
    <message>
        <source>带分隔符的时间（时-分-秒）</source>
        <translation>Hora con separadores (hora-minuto-segundo)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>图片质量</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>保存到文件时同时复制到剪贴板</source>
        <translation>Copiar también al portapapeles al guardar en archivo</translation>
    </message>
    <message>
        <source>保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。录屏与录音默认仍保存到“文稿”，可分别在下方修改。</source>
        <translation>El formato se usa al guardar capturas, en el editor y en la orden «Guardar…» de las ventanas fijadas. Las grabaciones de pantalla y de sonido van a Documentos salvo que cambies sus carpetas abajo.</translation>
    </message>
    <message>
        <source>保存目录</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>可用变量</source>
        <translation>Variables disponibles</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>文件名格式最多 %1 个字符，多出的部分未被接受。</source>
        <translation>El formato de nombre de archivo admite como máximo %1 caracteres; el resto no se aceptó.</translation>
    </message>
</context>
<context>
    <name>ScreenPermissionOverlayController</name>
    <message>
        <source>桌面拒绝了截图请求</source>
        <translation>El escritorio rechazó la captura</translation>
    </message>
    <message>
        <source>允许 Vistrel 读取屏幕内容</source>
        <translation>Permitir que Vistrel lea la pantalla</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>Esta sesión no permite capturas. Elija una sesión X11 (Xorg) en la pantalla de inicio de sesión, o permita a Vistrel hacer capturas en la configuración de privacidad del escritorio, y reinicie la aplicación.</translation>
    </message>
    <message>
        <source>也可以确认 DISPLAY 指向正在运行的 X 服务器。</source>
        <translation>Compruebe también que DISPLAY apunta a un servidor X en ejecución.</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Abrir la configuración del sistema</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>已获得权限，请重新启动 App 后生效。</source>
        <translation>Acceso concedido; reinicie la aplicación para que surta efecto.</translation>
    </message>
    <message>
        <source>已获得截屏权限，请重新启动 App</source>
        <translation>Acceso a capturas concedido; reinicie la aplicación</translation>
    </message>
    <message>
        <source>仍未获得权限：请确认 Vistrel 运行在 X11 会话中。</source>
        <translation>Aún sin acceso: asegúrese de que Vistrel se ejecuta en una sesión X11.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>写入失败</source>
        <translation>Error de escritura</translation>
    </message>
</context>
<context>
    <name>ScreenSource</name>
    <message>
        <source>没有可用的 X11 显示。</source>
        <translation>No hay ninguna pantalla X11 disponible.</translation>
    </message>
</context>
<context>
    <name>SeparatorMarkButton</name>
    <message>
        <source>移除分割线</source>
        <translation>Quitar separador</translation>
    </message>
    <message>
        <source>添加分割线</source>
        <translation>Añadir separador</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>无法打开链接</source>
        <translation>No se puede abrir el enlace</translation>
    </message>
    <message>
        <source>这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1</source>
        <translation>Este escritorio no tiene ningún programa que pueda abrirlo (como xdg-open). Dirección: %1</translation>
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
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Patrocinar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>No se pudieron guardar los ajustes: %1</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderView</name>
    <message>
        <source>按下快捷键…</source>
        <translation>Pulsa el atajo…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>需含 Ctrl/Alt/Super</source>
        <translation>Requiere Ctrl/Alt/Super</translation>
    </message>
</context>
<context>
    <name>SoundCapture</name>
    <message>
        <source>无法录制声音，请安装 %1 软件包后重试（%2）</source>
        <translation>No se puede grabar el sonido. Instale el paquete %1 e inténtelo de nuevo (%2)</translation>
    </message>
</context>
<context>
    <name>SponsorSettingsView</name>
    <message>
        <source>赞助开发者</source>
        <translation>Apoyar al desarrollador</translation>
    </message>
    <message>
        <source>所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。</source>
        <translation>Todas las funciones son gratuitas para siempre. Apoyar es totalmente voluntario: no desbloquea nada ni cambia las próximas actualizaciones.</translation>
    </message>
    <message>
        <source>扫码赞助</source>
        <translation>Apoyar con código QR</translation>
    </message>
    <message>
        <source>所有功能永久免费，金额随意，完全自愿。</source>
        <translation>Todas las funciones son gratuitas; cualquier cantidad, totalmente voluntario.</translation>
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
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>La imagen es demasiado grande (más de %1 MB) para reconocerla.</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>Vistrel 需要 X11 会话：在 Wayland 会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。</source>
        <translation>Vistrel necesita una sesión X11: en una sesión Wayland las capturas salen negras o incompletas. Cierra la sesión y elige una sesión X11 (Xorg).</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>无法使用的记录太多，无法另存。</source>
        <translation>Hay demasiados registros inutilizables para guardarlos aparte.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>No hay suficiente espacio en disco</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>El archivo o la carpeta no existe</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>Una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>Esto es una carpeta</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>Error al leer o escribir en el disco</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>No hay suficiente memoria</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>El archivo está en uso</translation>
    </message>
</context>
<context>
    <name>TextResultModel</name>
    <message>
        <source>OCR 与翻译均在本地完成</source>
        <translation>El reconocimiento y la traducción se hicieron en este equipo</translation>
    </message>
    <message>
        <source>OCR 本地完成，译文由 %1 在线翻译</source>
        <translation>Reconocimiento en este equipo; traducción en línea con %1</translation>
    </message>
    <message>
        <source>源语言与目标语言相同，已切换到 %1</source>
        <translation>El idioma de origen y el de destino eran iguales; se cambió a %1</translation>
    </message>
    <message>
        <source>已取消翻译</source>
        <translation>Traducción cancelada</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Texto original copiado</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Traducción copiada</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>No hay nada que copiar</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>没有可复制的原图</source>
        <translation>No hay imagen original que copiar</translation>
    </message>
    <message>
        <source>已复制原图</source>
        <translation>Imagen original copiada</translation>
    </message>
</context>
<context>
    <name>TextResultView</name>
    <message>
        <source>带波浪线的字词识别得不够确定，使用前请对照原图核对。</source>
        <translation>Las palabras con subrayado ondulado no se reconocieron con seguridad: compruébelas con la imagen antes de usarlas.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Texto reconocido</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>复制原图</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Motor de traducción</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Idioma de origen</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>翻译中…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copiar traducción</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 caracteres</translation>
    </message>
</context>
<context>
    <name>TextResultWindow</name>
    <message>
        <source>OCR 结果</source>
        <translation>Resultado OCR</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPanel</name>
    <message>
        <source>置顶</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Esquinas rectas</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Esquinas redondeadas</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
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
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>套索</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>笔刷</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>像素化</source>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>笔刷宽度</source>
        <translation>Ancho del pincel</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Pixelado de privacidad</translation>
    </message>
    <message>
        <source>自动识别人脸、姓名、手机号、邮箱、身份证等并打码</source>
        <translation>Detectar caras, nombres, teléfonos, correos, números de identidad, etc. y pixelarlos</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>单点</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>平铺样式</source>
        <translation>Disposición</translation>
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
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Aplicar recorte</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
</context>
<context>
    <name>TranslationBackend</name>
    <message>
        <source>系统翻译由系统框架处理。</source>
        <translation>La traducción del sistema la gestiona el propio sistema.</translation>
    </message>
    <message>
        <source>离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。</source>
        <translation>La traducción sin conexión necesita los datos de idioma de Apertium; instale el par de idiomas con el gestor de paquetes.</translation>
    </message>
    <message>
        <source>识别的文字已经是%1，无需翻译。请换一个目标语言。</source>
        <translation>El texto reconocido ya está en %1. Elige otro idioma de destino.</translation>
    </message>
    <message>
        <source>离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>La traducción sin conexión necesita saber el idioma del texto. Elige el idioma de origen, o un motor de traducción en línea en Ajustes › Traducción.</translation>
    </message>
</context>
<context>
    <name>TranslationEngine</name>
    <message>
        <source>系统</source>
        <translation>Sistema</translation>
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
        <translation>Error de Baidu Traductor %1: %2</translation>
    </message>
    <message>
        <source>%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。</source>
        <translation>La clave API de %1 contiene caracteres no válidos. Vuelve a introducirla en Ajustes › Traducción.</translation>
    </message>
    <message>
        <source>DeepL 不支持该目标语言。</source>
        <translation>DeepL no admite este idioma de destino.</translation>
    </message>
    <message>
        <source>翻译失败（HTTP %1）：%2</source>
        <translation>Error de traducción (HTTP %1): %2</translation>
    </message>
    <message>
        <source>翻译服务的回复过大，已放弃读取。</source>
        <translation>La respuesta del servicio de traducción era demasiado grande y se descartó.</translation>
    </message>
    <message>
        <source>请求超时。</source>
        <translation>La solicitud agotó el tiempo.</translation>
    </message>
    <message>
        <source>尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。</source>
        <translation>Aún no hay clave API de %1. Introdúcela en Ajustes › Traducción.</translation>
    </message>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>El servicio de traducción no devolvió nada. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>No se puede leer el llavero</translation>
    </message>
    <message>
        <source>找不到翻译服务的服务器，请检查网络连接。</source>
        <translation>No se encuentra el servidor del servicio de traducción. Compruebe la conexión de red.</translation>
    </message>
    <message>
        <source>翻译服务拒绝了连接。</source>
        <translation>El servicio de traducción rechazó la conexión.</translation>
    </message>
    <message>
        <source>翻译服务中途断开了连接，请重试。</source>
        <translation>El servicio de traducción cerró la conexión. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>无法与翻译服务建立安全连接。</source>
        <translation>No se pudo establecer una conexión segura con el servicio de traducción.</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试。</source>
        <translation>Falló la conexión de red. Compruebe la red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接翻译服务。</source>
        <translation>No se puede conectar con el servicio de traducción a través del servidor proxy.</translation>
    </message>
    <message>
        <source>翻译服务把请求转到了别的地址，已拒绝。</source>
        <translation>El servicio de traducción redirigió la solicitud a otra dirección; se rechazó la redirección.</translation>
    </message>
    <message>
        <source>翻译服务的回复无法读取。</source>
        <translation>No se pudo leer la respuesta del servicio de traducción.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，是否免费及具体额度以 DeepL 官网说明为准。</source>
        <translation>Al registrarte en DeepL API Free obtienes una clave que termina en :fx; si es gratuita y cuánto permite lo indica el sitio web de DeepL.</translation>
    </message>
    <message>
        <source>申请 DeepL API Free</source>
        <translation>Registrarse en DeepL API Free</translation>
    </message>
    <message>
        <source>百度翻译</source>
        <translation>Baidu Translate</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>Clave secreta</translation>
    </message>
    <message>
        <source>在百度翻译开放平台申请“通用文本翻译”，是否免费及具体额度以平台说明为准。</source>
        <translation>Solicita la «traducción general de texto» en la plataforma abierta de Baidu Translate; si es gratuita y cuánto permite lo indica la plataforma.</translation>
    </message>
    <message>
        <source>打开百度翻译开放平台</source>
        <translation>Abrir la plataforma de Baidu Translate</translation>
    </message>
    <message>
        <source>Bing / Azure 翻译</source>
        <translation>Bing / Azure Translator</translation>
    </message>
    <message>
        <source>订阅 Key</source>
        <translation>Clave de suscripción</translation>
    </message>
    <message>
        <source>区域（如 eastasia，可留空）</source>
        <translation>Región (p. ej. eastasia; puede quedar vacía)</translation>
    </message>
    <message>
        <source>Azure AI Translator 是否提供免费额度以 Azure 官网为准。Key 与区域可在 Azure 门户的 Translator 资源中找到。</source>
        <translation>Si Azure AI Translator tiene un cupo gratuito lo indica el sitio web de Azure. La clave y la región están en el recurso Translator del portal de Azure.</translation>
    </message>
    <message>
        <source>Azure 翻译定价</source>
        <translation>Precios de Azure Translator</translation>
    </message>
    <message>
        <source>打开 Azure 门户</source>
        <translation>Abrir el portal de Azure</translation>
    </message>
    <message>
        <source>保存 Key</source>
        <translation>Guardar clave</translation>
    </message>
    <message>
        <source>Key 保存在系统钥匙串，不会写入偏好设置文件。</source>
        <translation>Las claves se guardan en el llavero del sistema, nunca en el archivo de configuración.</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Motor de traducción</translation>
    </message>
    <message>
        <source>系统自带（离线）</source>
        <translation>Integrado (sin conexión)</translation>
    </message>
    <message>
        <source>Bing 翻译</source>
        <translation>Bing Translator</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Motor predeterminado</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>No se pudo leer el llavero</translation>
    </message>
    <message>
        <source>无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。</source>
        <translation>No se pudo leer el llavero, así que las claves guardadas no se muestran; los campos vacíos no se cambian al guardar.</translation>
    </message>
    <message>
        <source>Key 只能包含英文字母、数字和符号，未保存。</source>
        <translation>Las claves solo pueden contener letras latinas, dígitos y símbolos; no se guardó nada.</translation>
    </message>
    <message>
        <source>无法保存到钥匙串：钥匙串服务不可用。</source>
        <translation>No se puede guardar en el llavero: no hay ningún servicio de llavero disponible.</translation>
    </message>
    <message>
        <source>未能读取钥匙串，已保存的 Key 保持不变。</source>
        <translation>No se pudo leer el llavero; las claves guardadas no se han cambiado.</translation>
    </message>
    <message>
        <source>保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。</source>
        <translation>No se pudo guardar en el llavero. Comprueba que el servicio de llavero está en marcha y desbloqueado.</translation>
    </message>
    <message>
        <source>已保存到钥匙串；未能读取的空白项保持原样。</source>
        <translation>Guardado en el llavero; los campos vacíos que no se pudieron leer siguen igual.</translation>
    </message>
    <message>
        <source>已保存到钥匙串</source>
        <translation>Guardado en el llavero</translation>
    </message>
    <message>
        <source>在线引擎需要你自己的 API Key，文字会发送到对应服务商。</source>
        <translation>Los motores en línea necesitan tu propia clave de API; el texto se envía a ese servicio.</translation>
    </message>
    <message>
        <source>系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。</source>
        <translation>Integrado: totalmente sin conexión con los pares de idiomas de Apertium instalados en este equipo, gratis.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>无法读取设置文件“%1”，更改未保存。</source>
        <translation>No se puede leer el archivo de ajustes «%1»; los cambios no se guardaron.</translation>
    </message>
    <message>
        <source>设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。</source>
        <translation>No se pudo leer el archivo de ajustes, así que todos los ajustes vuelven a sus valores predeterminados. El archivo anterior se guardó como «%1».</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。</source>
        <translation>No se puede leer el archivo de ajustes «%1»; por ahora se usan los ajustes predeterminados y el archivo queda como está.</translation>
    </message>
    <message>
        <source>设置内容太多，超过 %1 MB，无法保存。</source>
        <translation>Los ajustes ocupan más de %1 MB y no se pueden guardar.</translation>
    </message>
</context>
<context>
    <name>WarningAlert</name>
    <message>
        <source>好</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>X11ImageGrabber</name>
    <message>
        <source>截取的区域不在屏幕上。</source>
        <translation>El área capturada no está en ninguna pantalla.</translation>
    </message>
    <message>
        <source>不支持这块屏幕的颜色格式。</source>
        <translation>El formato de color de esta pantalla no es compatible.</translation>
    </message>
    <message>
        <source>X 服务器没有返回屏幕图像。</source>
        <translation>El servidor X no devolvió ninguna imagen de la pantalla.</translation>
    </message>
</context>
<context>
    <name>X11ScreenSource</name>
    <message>
        <source>与 X 服务器的连接已断开。</source>
        <translation>Se perdió la conexión con el servidor X.</translation>
    </message>
</context>
</TS>
