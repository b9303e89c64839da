#include "model/queries/RequetesVisu_SiegeSocial.h"

#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/tables/TableAmb_CompagnieAssurance.h"
#include "model/tables/TableAmb_SiegeSocial.h"

namespace vsm {

TRequetesVisuSiegeSocial::TRequetesVisuSiegeSocial(TBaseXi* ABase, TXiSiegeSocial* AXiSiegeSocial,
                                                   TXiCompagnieAssurance* AXiCompagnieAssurance,
                                                   TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : TRequetesXi(ABase), FXiSiegeSocial(AXiSiegeSocial), FXiCompagnieAssurance(AXiCompagnieAssurance),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

uint32_t TRequetesVisuSiegeSocial::Coordonnees(uint32_t ASiege) const {
    TypeSiegeSocial s;
    FXiSiegeSocial->LireArticleSiExiste(ASiege, s);
    return s.NumeroCoordonnees;
}

#define VSM_CHAMP_SIEGE(Methode, Champ)                                                                            \
    void TRequetesVisuSiegeSocial::Methode(uint32_t ASiege, QString& ATexte) const {                             \
        TypeSiegeSocial s;                                                                                       \
        FXiSiegeSocial->LireArticleSiExiste(ASiege, s);                                                          \
        ATexte = s.Champ;                                                                                        \
    }
VSM_CHAMP_SIEGE(Nom, Nom)
VSM_CHAMP_SIEGE(NoSIRET, NoSIRET)
VSM_CHAMP_SIEGE(NoURSSAF, NoURSSAF)
VSM_CHAMP_SIEGE(PoliceAssurance, PoliceAssurance)
#undef VSM_CHAMP_SIEGE

void TRequetesVisuSiegeSocial::CompagnieAssurance(uint32_t ASiege, QString& ATexte) const {
    ATexte.clear();
    TypeSiegeSocial s;
    TypeCompagnieAssurance c;
    if (FXiSiegeSocial->LireArticleSiExiste(ASiege, s) &&
        FXiCompagnieAssurance->LireArticleSiExiste(s.NumeroCompagnieAssurance, c))
        ATexte = c.Nom;
}

#define VSM_LIGNE_SIEGE(Champ)                                                                                     \
    void TRequetesVisuSiegeSocial::Champ(uint32_t ASiege, QString& ATexte) const {                               \
        ATexte.clear();                                                                                          \
        if (!FXiSiegeSocial->ExisteArticle(ASiege))                                                              \
            return;                                                                                              \
        TypeCoordonnees c;                                                                                       \
        FXiSiegeSocial->LireCoordonnees(ASiege, c);                                                              \
        ATexte = c.Champ;                                                                                        \
    }
VSM_LIGNE_SIEGE(Adresse1)
VSM_LIGNE_SIEGE(Adresse2)
VSM_LIGNE_SIEGE(Adresse3)
VSM_LIGNE_SIEGE(Adresse4)
VSM_LIGNE_SIEGE(CodePostal)
#undef VSM_LIGNE_SIEGE

void TRequetesVisuSiegeSocial::Ville(uint32_t ASiege, QString& ATexte) const {
    ATexte.clear();
    if (FXiSiegeSocial->ExisteArticle(ASiege))
        FRequetesVisuCoordonnees->Ville(Coordonnees(ASiege), ATexte);
}

void TRequetesVisuSiegeSocial::Pays(uint32_t ASiege, QString& ATexte) const {
    ATexte.clear();
    if (FXiSiegeSocial->ExisteArticle(ASiege))
        FRequetesVisuCoordonnees->Pays(Coordonnees(ASiege), ATexte);
}

void TRequetesVisuSiegeSocial::TelephoneFixe(uint32_t ASiege, bool AFormate, QString& ATexte) const {
    ATexte.clear();
    if (FXiSiegeSocial->ExisteArticle(ASiege))
        FRequetesVisuCoordonnees->TelephoneFixe(Coordonnees(ASiege), AFormate, ATexte);
}

void TRequetesVisuSiegeSocial::TelephonePortable(uint32_t ASiege, uint8_t AMode, QString& ATexte) const {
    ATexte.clear();
    if (FXiSiegeSocial->ExisteArticle(ASiege))
        FRequetesVisuCoordonnees->TelephonePortable(Coordonnees(ASiege), AMode, ATexte);
}

void TRequetesVisuSiegeSocial::AutreTelephone(uint32_t ASiege, bool AFormate, QString& ATexte) const {
    ATexte.clear();
    if (FXiSiegeSocial->ExisteArticle(ASiege))
        FRequetesVisuCoordonnees->AutreTelephone(Coordonnees(ASiege), AFormate, ATexte);
}

void TRequetesVisuSiegeSocial::Email(uint32_t ASiege, QString& ATexte) const {
    ATexte.clear();
    if (FXiSiegeSocial->ExisteArticle(ASiege))
        FRequetesVisuCoordonnees->Email(Coordonnees(ASiege), ATexte);
}

} // namespace vsm
