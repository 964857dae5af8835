<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="pt_PT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Traduções obtidas pelo</source>
        <translation>Traductions obtenues par</translation>
    </message>
    <message>
        <source>Comentários e sugestões são bem vindos.</source>
        <translation>Commentaires et suggestions sont les bienvenus.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>%1:%2:%3 não é uma hora de alarme válida.</source>
        <translation>%1:%2:%3 n&apos;est pas une heure d&apos;alarme valide.</translation>
    </message>
    <message>
        <source>Escolha um ficheiro de som para o alarme.</source>
        <translation>Choisissez un fichier son pour l&apos;alarme.</translation>
    </message>
    <message>
        <source>O nome do ficheiro de som não pode conter uma quebra de linha.</source>
        <translation>Le nom du fichier son ne doit pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;alarmes %1 : %2</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 é demasiado grande (%2 bytes) para ser uma lista de alarmes.</source>
        <translation>Le fichier d&apos;alarmes %1 est trop volumineux (%2 octets) pour être une liste d&apos;alarmes.</translation>
    </message>
    <message>
        <source>Não é possível ler o ficheiro de alarmes %1: %2</source>
        <translation>Impossible de lire le fichier d&apos;alarmes %1 : %2</translation>
    </message>
    <message>
        <source>Não é possível abrir o ficheiro de alarmes %1: o ficheiro não existe.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;alarmes %1 : il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Não é possível gravar o ficheiro de alarmes %1: %2. O ficheiro não foi alterado.</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;alarmes %1 : %2. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>As propriedades dos alarmes em %1 não podem ser usadas (%2). Os alarmes tocam todos os dias, sem etiquetas nem outras propriedades. O ficheiro fica como está até que altere uma propriedade; então é guardado como %3 e escrito de novo.</source>
        <translation>Les propriétés des alarmes dans %1 ne peuvent pas être utilisées (%2). Les alarmes sonnent tous les jours, sans libellés ni autres propriétés. Le fichier reste tel quel jusqu&apos;à ce que vous modifiiez une propriété ; il est alors conservé sous %3 et réécrit.</translation>
    </message>
    <message>
        <source>O ficheiro de alarmes %1 foi alterado por outro programa desde que a lista foi carregada. Nada foi alterado; mostre a lista de novo para a recarregar.</source>
        <translation>Le fichier d&apos;alarmes %1 a été modifié par un autre programme depuis le chargement de la liste. Rien n&apos;a été changé ; affichez à nouveau la liste pour la recharger.</translation>
    </message>
    <message>
        <source>%1 não é uma hora de alarme válida.</source>
        <translation>%1 n&apos;est pas une heure d&apos;alarme valide.</translation>
    </message>
</context>
<context>
    <name>AlarmsPage</name>
    <message>
        <source>Tempo: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Horas:</source>
        <translation>Heures :</translation>
    </message>
    <message>
        <source>Minutos:</source>
        <translation>Minutes :</translation>
    </message>
    <message>
        <source>Segundos:</source>
        <translation>Secondes :</translation>
    </message>
    <message>
        <source>Áudio: </source>
        <translation>Audio : </translation>
    </message>
    <message>
        <source>Descrição:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>|Novo: definir um novo alarme</source>
        <translation>|Nouveau : régler une nouvelle alarme</translation>
    </message>
    <message>
        <source>|Guardar: guardar as alterações na lista de alarmes activos</source>
        <translation>|Enregistrer : enregistrer les modifications de la liste des alarmes actives</translation>
    </message>
    <message>
        <source>|Cancelar: cancelar as alterações na lista de alarmes activos</source>
        <translation>|Annuler : annuler les modifications de la liste des alarmes actives</translation>
    </message>
    <message>
        <source>|Eliminar: eliminar o alarme em destaque na lista de alarmes activos</source>
        <translation>|Supprimer : supprimer l&apos;alarme sélectionnée dans la liste des alarmes actives</translation>
    </message>
    <message>
        <source>|Lista de alarmes: mostra todos os alarmes definidos pelo programa</source>
        <translation>|Liste des alarmes : affiche toutes les alarmes réglées dans le programme</translation>
    </message>
    <message>
        <source>Adiar o alarme por:</source>
        <translation>Répéter les alarmes après :</translation>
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
        <translation>Impossible de lire ce fichier d&apos;aide.</translation>
    </message>
    <message>
        <source>Recuar</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmMorvane</name>
    <message>
        <source>O seu computador não tem placa de som.</source>
        <translation>Votre ordinateur n&apos;a pas de carte son.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Fichier d&apos;aide manquant.</translation>
    </message>
    <message>
        <source>Não há nova versão disponível.</source>
        <translation>Aucune nouvelle version n&apos;est disponible.</translation>
    </message>
    <message>
        <source>O programa está actualizado.</source>
        <translation>Le programme est à jour.</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>JvStrHolder_TfrmOptions</name>
    <message>
        <source>Definiu alarmes com o mesmo horário.</source>
        <translation>Vous avez réglé des alarmes à la même heure.</translation>
    </message>
    <message>
        <source>Deve alterar ou eliminar os alarmes repetidos.</source>
        <translation>Vous devez modifier ou supprimer les alarmes en double.</translation>
    </message>
    <message>
        <source>Lista de alarmes activos</source>
        <translation>Liste des alarmes actives</translation>
    </message>
    <message>
        <source>Extensão de ficheiro desconhecida.</source>
        <translation>Extension de fichier inconnue.</translation>
    </message>
    <message>
        <source>A tocar:</source>
        <translation>Lecture en cours :</translation>
    </message>
    <message>
        <source>O ficheiro &apos;%s&apos; não foi encontrado.</source>
        <translation>Le fichier &apos;%s&apos; est introuvable.</translation>
    </message>
    <message>
        <source>Eliminar o alarme de %dh %dm %ds?</source>
        <translation>Supprimer l&apos;alarme de %dh %dm %ds ?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao eliminar.</source>
        <translation>Une erreur s&apos;est produite lors de la suppression.</translation>
    </message>
    <message>
        <source>Atenção...</source>
        <translation>Attention...</translation>
    </message>
    <message>
        <source>Cuidado...</source>
        <translation>Prudence...</translation>
    </message>
    <message>
        <source>Falta o ficheiro de ajuda.</source>
        <translation>Fichier d&apos;aide manquant.</translation>
    </message>
    <message>
        <source>As alterações não foram guardadas. Guardar agora?</source>
        <translation>Les modifications n&apos;ont pas été enregistrées. Enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Tem a certeza que quer alterar para</source>
        <translation>Voulez-vous vraiment passer à</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Som: </source>
        <translation>Son : </translation>
    </message>
    <message>
        <source>Duração:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Faltam:</source>
        <translation>Reste :</translation>
    </message>
    <message>
        <source>|Som: abre um ficheiro de áudio do seu computador</source>
        <translation>|Son : ouvrir un fichier audio de votre ordinateur</translation>
    </message>
    <message>
        <source>|Barra de progressão: mostra a progressão de leitura de um ficheiro áudio</source>
        <translation>|Barre de progression : montre l&apos;avancement de la lecture d&apos;un fichier audio</translation>
    </message>
    <message>
        <source>|retroceder a reprodução do ficheiro de áudio</source>
        <translation>|reculer dans la lecture du fichier audio</translation>
    </message>
    <message>
        <source>|reproduzir o ficheiro de áudio</source>
        <translation>|lire le fichier audio</translation>
    </message>
    <message>
        <source>|interromper a reprodução do ficheiro de áudio</source>
        <translation>|mettre en pause la lecture du fichier audio</translation>
    </message>
    <message>
        <source>|parar a reprodução do ficheiro de áudio</source>
        <translation>|arrêter la lecture du fichier audio</translation>
    </message>
    <message>
        <source>|avançar a reprodução do ficheiro de áudio</source>
        <translation>|avancer dans la lecture du fichier audio</translation>
    </message>
    <message>
        <source>Abrir ficheiros áudio</source>
        <translation>Ouvrir des fichiers audio</translation>
    </message>
    <message>
        <source>Ficheiros Ogg Vorbis</source>
        <translation>Fichiers Ogg Vorbis</translation>
    </message>
    <message>
        <source>Ficheiros MP3</source>
        <translation>Fichiers MP3</translation>
    </message>
    <message>
        <source>Ficheiros FLAC</source>
        <translation>Fichiers FLAC</translation>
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
        <translation>Fichiers Wave</translation>
    </message>
    <message>
        <source>Ficheiros Audio MPEG 4</source>
        <translation>Fichiers audio MPEG 4</translation>
    </message>
</context>
<context>
    <name>TfrmMorvane</name>
    <message>
        <source>Opções...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Segundos</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>do Relógio...</source>
        <translation>de l&apos;horloge...</translation>
    </message>
    <message>
        <source>do mostrador...</source>
        <translation>du cadran...</translation>
    </message>
    <message>
        <source>ponteiro das horas...</source>
        <translation>aiguille des heures...</translation>
    </message>
    <message>
        <source>ponteiro dos minutos...</source>
        <translation>aiguille des minutes...</translation>
    </message>
    <message>
        <source>ponteiro dos segundos...</source>
        <translation>aiguille des secondes...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Silêncio</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Actualizações...</source>
        <translation>Mises à jour...</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>pont. Horas...</source>
        <translation>aig. des heures...</translation>
    </message>
    <message>
        <source>pont. Minutos...</source>
        <translation>aig. des minutes...</translation>
    </message>
    <message>
        <source>pont. Segundos...</source>
        <translation>aig. des secondes...</translation>
    </message>
    <message>
        <source>Cor...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Parar o alarme</source>
        <translation>Arrêter l&apos;alarme</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Adiado até %1</source>
        <translation>Reporté jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Cancelar o adiamento</source>
        <translation>Annuler la répétition</translation>
    </message>
    <message>
        <source>Manter o computador acordado</source>
        <translation>Garder l&apos;ordinateur éveillé</translation>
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
        <translation>Prochaine alarme %1 (dans %2)</translation>
    </message>
    <message>
        <source>Não será ouvido: não há dispositivo de som.</source>
        <translation>Elle ne sera pas entendue : il n&apos;y a pas de périphérique audio.</translation>
    </message>
    <message>
        <source>O ficheiro do alarme não existe ou não é um som: tocará o som predefinido.</source>
        <translation>Le fichier de l&apos;alarme est absent ou n&apos;est pas un son : le son par défaut sonnera.</translation>
    </message>
    <message>
        <source>Não será ouvido: os altifalantes estão em silêncio.</source>
        <translation>Elle ne sera pas entendue : les haut-parleurs sont coupés.</translation>
    </message>
    <message>
        <source>As notificações estão em pausa no ambiente de trabalho.</source>
        <translation>Les notifications sont en pause sur le bureau.</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Opções...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Definir alarmes</source>
        <translation>Régler les alarmes</translation>
    </message>
    <message>
        <source>Alterar Idioma</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Acerca do Morvane</source>
        <translation>À propos de Morvane</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>|Fechar: fechar a janela de opções</source>
        <translation>|Fermer : fermer la fenêtre des options</translation>
    </message>
    <message>
        <source>Ajuda...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>|Ajuda: abrir a janela de ajuda</source>
        <translation>|Aide : ouvrir la fenêtre d&apos;aide</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Actualizações</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Não foi possível abrir a nova versão: %1</source>
        <translation>Impossible d&apos;ouvrir la nouvelle version : %1</translation>
    </message>
    <message>
        <source>Não foi possível verificar se há uma nova versão.</source>
        <translation>Impossible de vérifier s&apos;il existe une nouvelle version.</translation>
    </message>
    <message>
        <source>Erro de rede: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>O servidor respondeu com o código %1.</source>
        <translation>Le serveur a répondu avec le code %1.</translation>
    </message>
    <message>
        <source>O servidor deixou de responder.</source>
        <translation>Le serveur ne répond plus.</translation>
    </message>
    <message>
        <source>O servidor enviou mais dados do que o permitido.</source>
        <translation>Le serveur a envoyé plus de données que permis.</translation>
    </message>
    <message>
        <source>O servidor redireccionou para um endereço não seguro: %1</source>
        <translation>Le serveur a redirigé vers une adresse non sécurisée : %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo não está assinado.</source>
        <translation>Le fichier de contrôle n&apos;est pas signé.</translation>
    </message>
    <message>
        <source>A assinatura do ficheiro de controlo não é válida.</source>
        <translation>La signature du fichier de contrôle n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>O ficheiro de controlo está mal formado: %1</source>
        <translation>Le fichier de contrôle est mal formé : %1</translation>
    </message>
    <message>
        <source>O formato do ficheiro de controlo não é suportado: %1</source>
        <translation>Le format du fichier de contrôle n&apos;est pas pris en charge : %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro produto: %1</source>
        <translation>Le fichier de contrôle concerne un autre produit : %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é de outro canal: %1</source>
        <translation>Le fichier de contrôle concerne un autre canal : %1</translation>
    </message>
    <message>
        <source>O ficheiro de controlo é mais antigo (série %1) do que um já recebido (série %2).</source>
        <translation>Le fichier de contrôle est plus ancien (série %1) qu&apos;un fichier déjà reçu (série %2).</translation>
    </message>
    <message>
        <source>O ficheiro de controlo expirou em %1.</source>
        <translation>Le fichier de contrôle a expiré le %1.</translation>
    </message>
    <message>
        <source>A nova versão anuncia %1 bytes, mais do que o máximo de %2 bytes.</source>
        <translation>La nouvelle version annonce %1 octets, plus que le maximum de %2 octets.</translation>
    </message>
    <message>
        <source>O endereço da nova versão não é seguro: %1</source>
        <translation>L&apos;adresse de la nouvelle version n&apos;est pas sécurisée : %1</translation>
    </message>
    <message>
        <source>A nova versão não está disponível para este sistema (%1).</source>
        <translation>La nouvelle version n&apos;est pas disponible pour ce système (%1).</translation>
    </message>
    <message>
        <source>O ficheiro transferido tem %1 bytes em vez de %2.</source>
        <translation>Le fichier téléchargé fait %1 octets au lieu de %2.</translation>
    </message>
    <message>
        <source>O ficheiro transferido foi alterado: a soma SHA-256 não confere.</source>
        <translation>Le fichier téléchargé a été modifié : la somme SHA-256 ne correspond pas.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro transferido: %1</source>
        <translation>Impossible d&apos;enregistrer le fichier téléchargé : %1</translation>
    </message>
    <message>
        <source>A transferência foi cancelada.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
    <message>
        <source>Está disponível uma nova versão: %1.</source>
        <translation>Une nouvelle version est disponible : %1.</translation>
    </message>
    <message>
        <source>Esta cópia foi instalada por um pacote do sistema: actualize-a com o gestor de pacotes do sistema.</source>
        <translation>Cette copie a été installée par un paquet du système : mettez-la à jour avec le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>O servidor não foi encontrado.</source>
        <translation>Le serveur est introuvable.</translation>
    </message>
    <message>
        <source>O servidor recusou a ligação.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>O servidor fechou a ligação.</source>
        <translation>Le serveur a fermé la connexion.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma ligação segura com o servidor.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>A ligação através do servidor proxy falhou.</source>
        <translation>La connexion par le serveur proxy a échoué.</translation>
    </message>
    <message>
        <source>A ligação ao servidor falhou.</source>
        <translation>La connexion au serveur a échoué.</translation>
    </message>
</context>
<context>
    <name>WebUpdateWizard</name>
    <message>
        <source>Está disponível uma nova versão: %1. Versão instalada: %2.</source>
        <translation>Une nouvelle version est disponible : %1. Version installée : %2.</translation>
    </message>
    <message>
        <source>Tamanho da transferência: %1.</source>
        <translation>Taille du téléchargement : %1.</translation>
    </message>
    <message>
        <source>A transferir %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <source>O ficheiro foi transferido e verificado (SHA-256).</source>
        <translation>Le fichier a été téléchargé et vérifié (SHA-256).</translation>
    </message>
    <message>
        <source>A transferência foi recusada: %1</source>
        <translation>Le téléchargement a été refusé : %1</translation>
    </message>
    <message>
        <source>Sair do Morvane para que a instalação o possa substituir</source>
        <translation>Quitter Morvane pour que l&apos;installation puisse le remplacer</translation>
    </message>
    <message>
        <source>Ao concluir, o instalador da nova versão será iniciado:
%1</source>
        <translation>À la fin, le programme d&apos;installation de la nouvelle version sera lancé :
%1</translation>
    </message>
    <message>
        <source>Ao concluir, será aberta a pasta da nova versão para que a instale:
%1</source>
        <translation>À la fin, le dossier de la nouvelle version s&apos;ouvrira pour que vous l&apos;installiez :
%1</translation>
    </message>
</context>
<context>
    <name>RingNotifier</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarme de %1</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Os altifalantes estão em silêncio.</source>
        <translation>Les haut-parleurs sont en sourdine.</translation>
    </message>
    <message>
        <source>Ligar o som</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Alarmes perdidos</source>
        <translation>Alarmes manquées</translation>
    </message>
    <message>
        <source>Perdidos enquanto o computador dormia: %1</source>
        <translation>Manquées pendant la veille de l'ordinateur : %1</translation>
    </message>
    <message>
        <source>Também: %1</source>
        <translation>Aussi : %1</translation>
    </message>
    <message>
        <source>Adiar</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Tocou às %1 — %2</source>
        <translation>A sonné à %1 — %2</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa esteve parado: %1</source>
        <translation>Manquées pendant que le programme était bloqué : %1</translation>
    </message>
    <message>
        <source>Perdidos porque o relógio foi adiantado: %1</source>
        <translation>Manquées parce que l&apos;horloge a été avancée : %1</translation>
    </message>
    <message>
        <source>Perdidos enquanto o programa não estava aberto: %1</source>
        <translation>Manquées pendant que le programme n&apos;était pas lancé : %1</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>Alarme das %1</source>
        <translation>Alarme de %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema (logind) não está presente.</source>
        <translation>Le gestionnaire de sessions du système (logind) est absent.</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema recusou: %1</source>
        <translation>Le gestionnaire de sessions du système a refusé : %1</translation>
    </message>
    <message>
        <source>O gestor de sessões do sistema não respondeu.</source>
        <translation>Le gestionnaire de sessions du système n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>AlarmDetailsBox</name>
    <message>
        <source>Repetição: </source>
        <translation>Répétition :</translation>
    </message>
    <message>
        <source>Todos os dias</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Nestes dias</source>
        <translation>Ces jours-là</translation>
    </message>
    <message>
        <source>Uma vez, em</source>
        <translation>Une fois, le</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Repetir o som até ser parado</source>
        <translation>Répéter le son jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Aumentar o volume durante:</source>
        <translation>Montée du volume sur :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>|Repetição: todos os dias, só nos dias escolhidos, ou uma vez</source>
        <translation>|Répétition : tous les jours, seulement les jours choisis, ou une fois</translation>
    </message>
    <message>
        <source>|Etiqueta: o texto que o aviso do alarme mostra</source>
        <translation>|Libellé : le texte que montre l&apos;avis de l&apos;alarme</translation>
    </message>
    <message>
        <source>|Repetir o som: o som volta ao início até o parar, durante 10 minutos no máximo</source>
        <translation>|Répéter le son : le son reprend jusqu&apos;à ce que vous l&apos;arrêtiez, 10 minutes au plus</translation>
    </message>
    <message>
        <source>|Aumentar o volume: o som começa baixo e chega ao volume total nestes segundos</source>
        <translation>|Montée du volume : le son commence bas et atteint le plein volume en ces secondes</translation>
    </message>
</context>
</TS>
