#include "model/queries/RequetesVisu_Communication.h"

#include "model/queries/RequetesVisu_Personnel.h"
#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_Media.h"
#include "platform/rtl/DateTime.h"

namespace vsm {

TRequetesVisuCommunication::TRequetesVisuCommunication(TBaseXi* ABase, TRequetesVisuPersonnel* ARequetesVisuPersonnel,
                                                       TXiCommunication* AXiCommunication, TXiMedia* AXiMedia)
    : TRequetesVisu(ABase), FRequetesVisuPersonnel(ARequetesVisuPersonnel), FXiCommunication(AXiCommunication),
      FXiMedia(AXiMedia) {}

bool TRequetesVisuCommunication::Lire(uint32_t ACommunication, TypeCommunication& AArticle) const {
    return FXiCommunication->LireArticleSiExiste(ACommunication, AArticle);
}

#define VSM_PAR_NUMERO(Methode)                                                                                        \
    void TRequetesVisuCommunication::Methode(uint32_t ACommunication, QString& ATexte) const {                         \
        ATexte.clear();                                                                                                \
        TypeCommunication c;                                                                                           \
        if (Lire(ACommunication, c))                                                                                   \
            Methode(c, ATexte);                                                                                        \
    }
VSM_PAR_NUMERO(Date)
VSM_PAR_NUMERO(Interlocuteur)
VSM_PAR_NUMERO(Commentaire)
VSM_PAR_NUMERO(Media)
#undef VSM_PAR_NUMERO

void TRequetesVisuCommunication::Date(const TypeCommunication& ACommunication, QString& ATexte) const {
    ATexte = DateToStr(ACommunication.Date);
}

void TRequetesVisuCommunication::Interlocuteur(const TypeCommunication& ACommunication, QString& ATexte) const {
    ATexte = ACommunication.Interlocuteur;
}

void TRequetesVisuCommunication::Commentaire(const TypeCommunication& ACommunication, QString& ATexte) const {
    ATexte = ACommunication.Commentaire;
    ATexte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

void TRequetesVisuCommunication::Media(const TypeCommunication& ACommunication, QString& ATexte) const {
    ATexte.clear();
    if (ACommunication.NumeroLettreEnvoyee != 0)
        return; // the letter type's label comes with the message queries
    TypeMedia m;
    if (FXiMedia->LireArticleSiExiste(ACommunication.NumeroMedia, m))
        ATexte = m.Libelle;
}

void TRequetesVisuCommunication::Personnel(uint32_t ACommunication, int AMode, QString& ATexte) const {
    ATexte.clear();
    TypeCommunication c;
    if (Lire(ACommunication, c))
        Personnel(c, AMode, ATexte);
}

void TRequetesVisuCommunication::Personnel(const TypeCommunication& ACommunication, int AMode, QString& ATexte) const {
    ATexte.clear();
    if (AMode < MNP_Nom || AMode > MNP_1er_PrenomFormatte)
        return;
    FRequetesVisuPersonnel->NomEtPrenom(ACommunication.NumeroPersonnel, TypeModeNomEtPrenom(AMode), ATexte);
}

} // namespace vsm
