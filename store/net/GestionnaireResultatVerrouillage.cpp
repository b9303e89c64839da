#include "store/net/GestionnaireResultatVerrouillage.h"

#include "core/objects/I_MessageSimple.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace vsm {

void TCustomGestionnaireResultatVerrouillageFichier::SuccesOuverture(TNetBase*, TypeModeOuvertureFichier) {}

bool TCustomGestionnaireResultatVerrouillageFichier::EstEnLectureSeule(const QString& ACheminFichier) {
    const QByteArray chemin = QFile::encodeName(ACheminFichier);
    struct stat st {};
    if (ACheminFichier.isEmpty() || ::stat(chemin.constData(), &st) != 0)
        return false;
    return (st.st_mode & 0222) == 0 || ::access(chemin.constData(), W_OK) != 0;
}

void TCustomGestionnaireResultatVerrouillageFichier::SignalerEchec(TNetBase*, const QString& ACheminFichier,
                                                                   bool AAfficher) {
    QString message;
    if (QFile::exists(ACheminFichier)) {
        message = EstEnLectureSeule(ACheminFichier) ? QStringLiteral("la base %1 est en lecture seule.")
                                                    : QStringLiteral("la base %1 est en cours d'utilisation.");
    } else {
        message = QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier %1");
    }
    message = message.arg(ACheminFichier);
    EExceptionVerrouillageFichier exception(Creer<TErreur>(message)->InterfaceResultat());
    if (AAfficher && !FSilencieux && exception.Resultat())
        I_MessageSimple::AfficherMessage(true, exception.Resultat()->Message(), QString(), 0, 1, nullptr, false, 0);
    throw exception;
}

void TGestionnaireResultatVerrouillageFichierAuxiliaire::EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier,
                                                                        const QString& ACheminFichier,
                                                                        TypeModeOuvertureFichier) {
    SignalerEchec(ANetBase, ACheminFichier, false);
}

} // namespace vsm
