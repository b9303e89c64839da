#include "model/queries/RequetesVisu_Entreprise.h"

#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_DomaineProfessionnel.h"
#include "model/queries/RequetesVisu_Metier.h"
#include "model/queries/RequetesVisu_SiegeSocial.h"
#include "model/tables/TableAmb_CompagnieAssurance.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_RelationEntrepriseMetier.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuEntreprise::TRequetesVisuEntreprise(TBaseXi* ABase, TXiEntreprise* AXiEntreprise,
                                                 TRequetesVisuSiegeSocial* ARequetesVisuSiegeSocial,
                                                 TXiCompagnieAssurance* AXiCompagnieAssurance,
                                                 TRequetesVisuMetier* ARequetesVisuMetier,
                                                 TXiRelationEntrepriseMetier* AXiRelationEntrepriseMetier,
                                                 TRequetesVisuDomaineProfessionnel* ARequetesVisuDomaineProfessionnel,
                                                 TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : TRequetesXi(ABase), FXiEntreprise(AXiEntreprise), FRequetesVisuSiegeSocial(ARequetesVisuSiegeSocial),
      FXiCompagnieAssurance(AXiCompagnieAssurance), FRequetesVisuMetier(ARequetesVisuMetier),
      FXiRelationEntrepriseMetier(AXiRelationEntrepriseMetier),
      FRequetesVisuDomaineProfessionnel(ARequetesVisuDomaineProfessionnel),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}

bool TRequetesVisuEntreprise::Lire(uint32_t AEntreprise, TypeEntreprise& AArticle) const {
    return FXiEntreprise->LireArticleSiExiste(AEntreprise, AArticle);
}

uint32_t TRequetesVisuEntreprise::NumeroDe(const TypeEntreprise& AEntreprise) const {
    return AEntreprise.Ident == 0 ? 0 : FXiEntreprise->NumeroDIdent(AEntreprise.Ident);
}

uint32_t TRequetesVisuEntreprise::Siege(uint32_t AEntreprise) const {
    TypeEntreprise e;
    Lire(AEntreprise, e);
    return e.NumeroSiegeSocial;
}

// The number form reads the company and gives the record form's text, or the
// empty text for a company that does not exist.
#define VSM_PAR_NUMERO(Methode)                                                                                    \
    void TRequetesVisuEntreprise::Methode(uint32_t AEntreprise, QString& ATexte) const {                         \
        ATexte.clear();                                                                                          \
        TypeEntreprise e;                                                                                        \
        if (Lire(AEntreprise, e))                                                                                \
            Methode(e, ATexte);                                                                                  \
    }
#define VSM_PAR_NUMERO_ARG(Methode, TypeArg)                                                                       \
    void TRequetesVisuEntreprise::Methode(uint32_t AEntreprise, TypeArg AArg, QString& ATexte) const {           \
        ATexte.clear();                                                                                          \
        TypeEntreprise e;                                                                                        \
        if (Lire(AEntreprise, e))                                                                                \
            Methode(e, AArg, ATexte);                                                                            \
    }

VSM_PAR_NUMERO_ARG(RaisonSociale, bool)
VSM_PAR_NUMERO(AdresseEnUneLigne)
VSM_PAR_NUMERO(Adresse1)
VSM_PAR_NUMERO(Adresse2)
VSM_PAR_NUMERO(Adresse3)
VSM_PAR_NUMERO(Adresse4)
VSM_PAR_NUMERO(CodePostal)
VSM_PAR_NUMERO(Ville)
VSM_PAR_NUMERO(Pays)
VSM_PAR_NUMERO_ARG(TelephoneFixe, bool)
VSM_PAR_NUMERO_ARG(AutreTelephone, bool)
VSM_PAR_NUMERO_ARG(TelephonePortable, uint8_t)
VSM_PAR_NUMERO(Email)
VSM_PAR_NUMERO_ARG(Commentaire, bool)
VSM_PAR_NUMERO(NoSIRET)
VSM_PAR_NUMERO(NoAPE)
VSM_PAR_NUMERO(NoURSSAF)
VSM_PAR_NUMERO(PoliceAssurance)
VSM_PAR_NUMERO(CompagnieAssurance)
#undef VSM_PAR_NUMERO
#undef VSM_PAR_NUMERO_ARG

void TRequetesVisuEntreprise::RaisonSociale(const TypeEntreprise& AEntreprise, bool AAvecPrecision,
                                            QString& ATexte) const {
    ATexte = AEntreprise.RaisonSociale;
    if (!AAvecPrecision)
        return;
    TCardinalDynArray homonymes;
    FXiEntreprise->GetNumerosParRaisonSociale(AEntreprise.RaisonSociale, false, homonymes);
    if (homonymes.Length() <= 1)
        return;
    QString adresse;
    AdresseEnUneLigne(AEntreprise, adresse);
    adresse = Trim(adresse);
    if (!adresse.isEmpty())
        ATexte += QStringLiteral(" - ") + adresse;
    QString ville;
    Ville(AEntreprise, ville);
    if (!ville.isEmpty())
        ATexte += QStringLiteral(" - ") + ville;
}

void TRequetesVisuEntreprise::AdresseEnUneLigne(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    TypeCoordonnees c;
    FXiEntreprise->LireCoordonnees(NumeroDe(AEntreprise), c);
    ATexte = c.Adresse1 + u' ' + c.Adresse2 + u' ' + c.Adresse3 + u' ' + c.Adresse4;
}

#define VSM_LIGNE_ENTREPRISE(Champ)                                                                                \
    void TRequetesVisuEntreprise::Champ(const TypeEntreprise& AEntreprise, QString& ATexte) const {              \
        TypeCoordonnees c;                                                                                       \
        FXiEntreprise->LireCoordonnees(NumeroDe(AEntreprise), c);                                                \
        ATexte = c.Champ;                                                                                        \
    }
VSM_LIGNE_ENTREPRISE(Adresse1)
VSM_LIGNE_ENTREPRISE(Adresse2)
VSM_LIGNE_ENTREPRISE(Adresse3)
VSM_LIGNE_ENTREPRISE(Adresse4)
VSM_LIGNE_ENTREPRISE(CodePostal)
#undef VSM_LIGNE_ENTREPRISE

void TRequetesVisuEntreprise::Ville(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    FRequetesVisuCoordonnees->Ville(AEntreprise.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEntreprise::Pays(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    FRequetesVisuCoordonnees->Pays(AEntreprise.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEntreprise::TelephoneFixe(const TypeEntreprise& AEntreprise, bool AFormate, QString& ATexte) const {
    FRequetesVisuCoordonnees->TelephoneFixe(AEntreprise.NumeroCoordonnees, AFormate, ATexte);
}

void TRequetesVisuEntreprise::AutreTelephone(const TypeEntreprise& AEntreprise, bool AFormate,
                                             QString& ATexte) const {
    FRequetesVisuCoordonnees->AutreTelephone(AEntreprise.NumeroCoordonnees, AFormate, ATexte);
}

void TRequetesVisuEntreprise::TelephonePortable(const TypeEntreprise& AEntreprise, uint8_t AMode,
                                                QString& ATexte) const {
    FRequetesVisuCoordonnees->TelephonePortable(AEntreprise.NumeroCoordonnees, AMode, ATexte);
}

void TRequetesVisuEntreprise::Email(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    FRequetesVisuCoordonnees->Email(AEntreprise.NumeroCoordonnees, ATexte);
}

void TRequetesVisuEntreprise::Commentaire(const TypeEntreprise& AEntreprise, bool AAvecRetourChariot,
                                          QString& ATexte) const {
    // Each CR LF pair becomes one blank, as the string utility does; that
    // utility's header cannot sit beside the contact-details table's.
    ATexte = AEntreprise.Commentaire;
    if (!AAvecRetourChariot)
        ATexte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

void TRequetesVisuEntreprise::NoSIRET(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    ATexte = AEntreprise.NoSIRET;
}

void TRequetesVisuEntreprise::NoAPE(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    ATexte = AEntreprise.NoAPE;
}

void TRequetesVisuEntreprise::NoURSSAF(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    ATexte = AEntreprise.NoURSSAF;
}

void TRequetesVisuEntreprise::PoliceAssurance(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    ATexte = AEntreprise.PoliceAssurance;
}

void TRequetesVisuEntreprise::CompagnieAssurance(const TypeEntreprise& AEntreprise, QString& ATexte) const {
    // A reference to a missing insurance company reads as none.
    TypeCompagnieAssurance c;
    if (AEntreprise.NumeroCompagnieAssurance != 0 &&
        FXiCompagnieAssurance->LireArticleSiExiste(AEntreprise.NumeroCompagnieAssurance, c))
        ATexte = c.Nom;
    else
        ATexte.clear();
}

bool TRequetesVisuEntreprise::Hebergement(uint32_t AEntreprise) const {
    TypeEntreprise e;
    return Lire(AEntreprise, e) && e.Hebergement;
}

void TRequetesVisuEntreprise::DomaineProfessionnel(uint32_t AEntreprise, QString& ATexte) const {
    ATexte.clear();
    TypeEntreprise e;
    if (Lire(AEntreprise, e))
        FRequetesVisuDomaineProfessionnel->Libelle(e.NumeroDomaineProfessionnel, ATexte);
}

void TRequetesVisuEntreprise::Metiers(uint32_t AEntreprise, QString& ATexte) const {
    ATexte.clear();
    if (!FXiEntreprise->ExisteArticle(AEntreprise))
        return;
    FRequetesVisuMetier->Libelles(FXiRelationEntrepriseMetier->GetMetiersDEntreprise(AEntreprise), ATexte);
}

#define VSM_SIEGE(Methode, MethodeSiege)                                                                           \
    void TRequetesVisuEntreprise::Methode(uint32_t AEntreprise, QString& ATexte) const {                         \
        ATexte.clear();                                                                                          \
        if (const uint32_t siege = Siege(AEntreprise))                                                           \
            FRequetesVisuSiegeSocial->MethodeSiege(siege, ATexte);                                               \
    }
#define VSM_SIEGE_ARG(Methode, MethodeSiege, TypeArg)                                                              \
    void TRequetesVisuEntreprise::Methode(uint32_t AEntreprise, TypeArg AArg, QString& ATexte) const {           \
        ATexte.clear();                                                                                          \
        if (const uint32_t siege = Siege(AEntreprise))                                                           \
            FRequetesVisuSiegeSocial->MethodeSiege(siege, AArg, ATexte);                                         \
    }
VSM_SIEGE(NomSiegeSocial, Nom)
VSM_SIEGE(SiegeAdresse1, Adresse1)
VSM_SIEGE(SiegeAdresse2, Adresse2)
VSM_SIEGE(SiegeAdresse3, Adresse3)
VSM_SIEGE(SiegeAdresse4, Adresse4)
VSM_SIEGE(SiegeCodePostal, CodePostal)
VSM_SIEGE(SiegeVille, Ville)
VSM_SIEGE(SiegePays, Pays)
VSM_SIEGE_ARG(SiegeTelephoneFixe, TelephoneFixe, bool)
VSM_SIEGE_ARG(SiegeTelephonePortable, TelephonePortable, uint8_t)
VSM_SIEGE_ARG(SiegeAutreTelephone, AutreTelephone, bool)
VSM_SIEGE(SiegeEmail, Email)
VSM_SIEGE(SiegeNoSIRET, NoSIRET)
VSM_SIEGE(SiegeNoURSSAF, NoURSSAF)
VSM_SIEGE(SiegeCompagnieAssurance, CompagnieAssurance)
VSM_SIEGE(SiegePoliceAssurance, PoliceAssurance)
#undef VSM_SIEGE
#undef VSM_SIEGE_ARG

} // namespace vsm
