<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Traducciones obtenidas por</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Los comentarios y sugerencias son bienvenidos.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 no es una hora de alarma válida.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Elija un archivo de sonido para la alarma.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>El nombre del archivo de sonido no debe contener un salto de línea.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>No se puede abrir el archivo de alarmas %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>El archivo de alarmas %1 es demasiado grande (%2 bytes) para ser una lista de alarmas.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>No se puede leer el archivo de alarmas %1: %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>No se puede abrir el archivo de alarmas %1: no existe.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>No se puede escribir el archivo de alarmas %1: %2. El archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Las propiedades de las alarmas en %1 no se pueden usar (%2). Las alarmas suenan todos los días, sin etiquetas ni otras propiedades. El archivo se deja como está hasta que cambie una propiedad; entonces se guarda como %3 y se escribe de nuevo.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Otro programa ha modificado el archivo de alarmas %1 desde que se cargó la lista. No se ha cambiado nada; vuelva a mostrar la lista para recargarla.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 no es una hora de alarma válida.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Segundos:</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Audio: </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Nuevo: programar una nueva alarma</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Guardar: guardar los cambios en la lista de alarmas activas</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Cancelar: cancelar los cambios en la lista de alarmas activas</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Eliminar: eliminar la alarma seleccionada en la lista de alarmas activas</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Lista de alarmas: muestra todas las alarmas programadas</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Posponer las alarmas:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>ChmViewerWindow</name>
    <message>
        <source>Não foi possível ler este ficheiro de ajuda.</source>
        <translation>No se puede leer este archivo de ayuda.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Su ordenador no tiene tarjeta de sonido.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Falta el archivo de ayuda.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>No hay ninguna versión nueva disponible.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>El programa está actualizado.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Ha programado alarmas con la misma hora.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Debe cambiar o eliminar las alarmas repetidas.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Lista de alarmas activas</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Extensión de archivo desconocida.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Reproduciendo:</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>No se encontró el archivo &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>¿Eliminar la alarma de las %dh %dm %ds?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Se produjo un error al eliminar.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Atención...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Cuidado...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Falta el archivo de ayuda.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Los cambios no se han guardado. ¿Guardar ahora?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>¿Está seguro de que desea cambiar a</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Sonido: </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Quedan:</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Sonido: abrir un archivo de audio de su ordenador</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Barra de progreso: muestra el avance de la reproducción de un archivo de audio</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|retroceder la reproducción del archivo de audio</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|reproducir el archivo de audio</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|pausar la reproducción del archivo de audio</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|detener la reproducción del archivo de audio</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|avanzar la reproducción del archivo de audio</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Abrir archivos de audio</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Archivos Ogg Vorbis</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>Archivos MP3</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>Archivos FLAC</translation>
    </message>
    <message>
        <source>Monkey Audio</source>
        <translation>Monkey Audio</translation>
    </message>
    <message>
        <source>Wavpack</source>
        <translation>Wavpack</translation>
    </message>
    <message>
        <source>Ficheiros Wave</source>
        <translation>Archivos Wave</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>Archivos de audio MPEG 4</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>del Reloj...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>de la esfera...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>aguja de las horas...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>aguja de los minutos...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>aguja de los segundos...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Actualizaciones...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>aguja Horas...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>aguja Minutos...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>aguja Segundos...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Detener la alarma</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Pospuesta hasta las %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Cancelar el aplazamiento</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Mantener el ordenador despierto</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Próximo alarme %1 (daqui a %2)</source>
        <translation>Próxima alarma %1 (dentro de %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>No se oirá: no hay dispositivo de sonido.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>El archivo de la alarma no existe o no es un sonido: sonará el sonido predeterminado.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>No se oirá: los altavoces están silenciados.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Las notificaciones están en pausa en el escritorio.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Programar alarmas</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>Acerca de Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Cerrar: cerrar la ventana de opciones</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Ayuda: abrir la ventana de ayuda</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>No se pudo abrir la nueva versión: %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>No se pudo comprobar si hay una versión nueva.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>El servidor respondió con el código %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>El servidor dejó de responder.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>El servidor envió más datos de los permitidos.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>El servidor redirigió a una dirección no segura: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>El archivo de control no está firmado.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>La firma del archivo de control no es válida.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>El archivo de control está mal formado: %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>El formato del archivo de control no es compatible: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>El archivo de control es de otro producto: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>El archivo de control es de otro canal: %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>El archivo de control es más antiguo (serie %1) que uno ya recibido (serie %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>El archivo de control caducó el %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>La nueva versión anuncia %1 bytes, más que el máximo de %2 bytes.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>La dirección de la nueva versión no es segura: %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>La nueva versión no está disponible para este sistema (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>El archivo descargado tiene %1 bytes en lugar de %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>El archivo descargado se ha alterado: la suma SHA-256 no coincide.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>No se pudo guardar el archivo descargado: %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>La descarga se ha cancelado.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Hay una nueva versión disponible: %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Esta copia se instaló con un paquete del sistema: actualícela con el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>No se encontró el servidor.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>El servidor cerró la conexión.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>No se pudo establecer una conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>La conexión a través del servidor proxy falló.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>La conexión con el servidor falló.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Hay una nueva versión disponible: %1. Versión instalada: %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Tamaño de la descarga: %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>El archivo se ha descargado y verificado (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>La descarga fue rechazada: %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Salir de Morvane para que la instalación pueda sustituirlo</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>Al terminar, se iniciará el instalador de la nueva versión:
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>Al terminar, se abrirá la carpeta de la nueva versión para que la instale:
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarma de las %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Los altavoces están silenciados.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Activar el sonido</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Alarmas perdidas</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Perdidas mientras el ordenador dormía: %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>También: %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>Sonó a las %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Perdidas mientras el programa estaba detenido: %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Perdidas porque el reloj se adelantó: %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Perdidas mientras el programa no estaba abierto: %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarma de las %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>El gestor de sesiones del sistema (logind) no está presente.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>El gestor de sesiones del sistema se negó: %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>El gestor de sesiones del sistema no respondió.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Repetición:</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>Estos días</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Una vez, el</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Repetir el sonido hasta detenerlo</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Subir el volumen durante:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Repetición: todos los días, solo los días elegidos, o una vez</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Etiqueta: el texto que muestra el aviso de la alarma</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Repetir el sonido: el sonido vuelve a empezar hasta que lo detenga, 10 minutos como máximo</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Subir el volumen: el sonido empieza bajo y llega al volumen total en estos segundos</translation>
    </message>
</context>
</TS>
