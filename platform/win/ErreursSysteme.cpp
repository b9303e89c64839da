#include "platform/win/ErreursSysteme.h"

namespace vsm::win {

namespace {

thread_local DWORD tDerniereErreur = 0;

} // namespace

DWORD GetLastError() { return tDerniereErreur; }

void SetLastError(DWORD ACode) { tDerniereErreur = ACode; }

QString SysErrorMessage(DWORD ACode) {
    switch (LONG(ACode)) {
    case ERROR_SUCCESS:
        return QStringLiteral("L'opération a réussi.");
    case ERROR_FILE_NOT_FOUND:
        return QStringLiteral("Le fichier spécifié est introuvable.");
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("Accès refusé.");
    case ERROR_INVALID_HANDLE:
        return QStringLiteral("Descripteur non valide.");
    case ERROR_NOT_ENOUGH_MEMORY:
        return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
    case ERROR_INVALID_DATA:
        return QStringLiteral("Données non valides.");
    case ERROR_WRITE_FAULT:
        return QStringLiteral("Le système ne peut pas écrire sur le périphérique spécifié.");
    case ERROR_INVALID_PARAMETER:
        return QStringLiteral("Paramètre incorrect.");
    case ERROR_INSUFFICIENT_BUFFER:
        return QStringLiteral("La zone de données passée à un appel système est insuffisante.");
    case ERROR_ALREADY_EXISTS:
        return QStringLiteral("Impossible de créer un fichier déjà existant.");
    case ERROR_MORE_DATA:
        return QStringLiteral("Plus de données sont disponibles.");
    case ERROR_NO_MORE_ITEMS:
        return QStringLiteral("Il n'y a pas d'autres données.");
    case ERROR_BADDB:
        return QStringLiteral("La base de données de configuration du Registre est endommagée.");
    case ERROR_CANTWRITE:
        return QStringLiteral("Le système de configuration du Registre n'a pas pu écrire la valeur.");
    case ERROR_UNKNOWN_REVISION:
        return QStringLiteral("Le niveau de révision est inconnu.");
    case ERROR_NONE_MAPPED:
        return QStringLiteral("Le mappage entre les noms de compte et les ID de sécurité n'a pas été effectué.");
    case ERROR_INVALID_ACL:
        return QStringLiteral("La structure de la liste de contrôle d'accès (ACL) n'est pas valide.");
    case ERROR_INVALID_SID:
        return QStringLiteral("La structure de l'ID de sécurité n'est pas valide.");
    case ERROR_INVALID_SECURITY_DESCR:
        return QStringLiteral("La structure du descripteur de sécurité n'est pas valide.");
    case ERROR_FILE_CORRUPT:
        return QStringLiteral("Le fichier ou le répertoire est endommagé et illisible.");
    case RPC_S_SERVER_UNAVAILABLE:
        return QStringLiteral("Le serveur RPC n'est pas disponible.");
    case WSAEFAULT:
        return QStringLiteral("Le système a détecté une adresse de pointeur non valide en essayant d'utiliser "
                              "un argument pointeur dans un appel.");
    case WSAEINVAL:
        return QStringLiteral("Un argument non valide a été fourni.");
    case WSAVERNOTSUPPORTED:
        return QStringLiteral("La version de Windows Sockets demandée n'est pas prise en charge.");
    case WSANOTINITIALISED:
        return QStringLiteral("Soit l'application n'a pas appelé WSAStartup, soit WSAStartup a échoué.");
    default:
        return QStringLiteral("Erreur système inconnue.");
    }
}

} // namespace vsm::win
