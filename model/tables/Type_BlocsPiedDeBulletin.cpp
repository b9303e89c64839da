#include "model/tables/Type_BlocsPiedDeBulletin.h"

namespace vsm {

void LibelleBlocPiedDeBulletin(TypeBlocsPiedDeBulletin AValeur, QString& ATexte) {
    switch (AValeur) {
    case BPB_VieScolaire:
        ATexte = QStringLiteral("Vie scolaire");
        break;
    case BPB_Orientation:
        ATexte = QStringLiteral("Orientations");
        break;
    case BPB_Certificat:
        ATexte = QStringLiteral("Certificats délivrés");
        break;
    case BPB_Competence:
        ATexte = QStringLiteral("Compétences");
        break;
    case BPB_AppreciationCDC:
        ATexte = QStringLiteral("Appréciations du conseil de classe");
        break;
    case BPB_Commentaire:
        ATexte = QStringLiteral("Commentaires");
        break;
    case BPB_Stages:
        ATexte = QStringLiteral("Stages");
        break;
    case BPB_Signataire:
        ATexte = QStringLiteral("Fonction du signataire");
        break;
    case BPB_BulletinDeClasse:
        ATexte = QStringLiteral("Bulletin de classe");
        break;
    default:
        break;
    }
}

} // namespace vsm
