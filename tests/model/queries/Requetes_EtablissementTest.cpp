// Establishments: their contact details as the establishment screens map
// them, the search by national number or by name and town, the texts built
// from name, acronym, department and town, and the base's own entries
// (main establishment, an entry whose establishment is gone).

#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/RequetesVisu_EtablissementBase.h"
#include "model/queries/Requetes_Etablissement.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Site.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

class RequetesEtablissement : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesEtablissement() {
        TypeDepartement d;
        FBase.Xi<TXiDepartement>().InitialiserArticle(d);
        d.Code = QStringLiteral("069");
        FDepartement = FBase.Xi<TXiDepartement>().Creer(d);
        FLyon = Ville("Lyon");
        FVilleurbanne = Ville("Villeurbanne");
    }

    uint32_t Ville(const char* ALibelle) {
        TypeVille v;
        FBase.Xi<TXiVille>().InitialiserArticle(v);
        v.Libelle = QString::fromUtf8(ALibelle);
        v.NumeroDepartement = FDepartement;
        return FBase.Xi<TXiVille>().Creer(v);
    }
    // With contact details in AVille unless AVille is 0 and no telephone is given.
    uint32_t Etablissement(const char* ANom, const char* ARNE, uint32_t AVille, const char* ASigle = "",
                           const TypeCoordonnees* ACoordonnees = nullptr) {
        TypeEtablissement e;
        Etablissements().InitialiserArticle(e);
        e.Nom = QString::fromUtf8(ANom);
        e.NumeroRNE = QString::fromUtf8(ARNE);
        e.Sigle = QString::fromUtf8(ASigle);
        e.Academie = QStringLiteral("Lyon");
        if (AVille != 0 || ACoordonnees) {
            TypeCoordonnees c;
            if (ACoordonnees)
                c = *ACoordonnees;
            else
                FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
            c.NumeroVille = AVille;
            e.NumeroCoordonnees = FBase.Xi<TXiCoordonnees>().Creer(c);
        }
        return Etablissements().Creer(e);
    }
    // An entry of the base for AEtablissement.
    uint32_t EntreeBase(uint32_t AEtablissement, TypeRangEtablissement ARang) {
        auto& entetes = FBase.Xi<TXiEntete>();
        if (!entetes.NumeroEntetePrincipal()) {
            TypeEnteteCP entete;
            entetes.InitialiserArticle(entete);
            entete.Libelle = QStringLiteral("Principal");
            entete.OrigineCreation = OCE_Pre_Principal;
            entetes.SetNumeroEntetePrincipal(entetes.Creer(entete));
        }
        auto& base = FBase.Xi<TXiEtablissementBase>();
        TypeEtablissementBase b;
        base.InitialiserArticle(b);
        b.Rang = ARang;
        b.NumeroEtablissement = AEtablissement;
        return base.Creer(b);
    }

    TXiEtablissement& Etablissements() { return FBase.Xi<TXiEtablissement>(); }
    TRequetesEtablissement& R() { return FBase.Requetes<TRequetesEtablissement>(); }
    TRequetesEtablissementBase& RB() { return FBase.Requetes<TRequetesEtablissementBase>(); }
    TRequetesVisuEtablissement& V() { return FBase.Requetes<TRequetesVisuEtablissement>(); }

    uint32_t FDepartement = 0;
    uint32_t FLyon = 0;
    uint32_t FVilleurbanne = 0;
};

std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

TEST_F(RequetesEtablissement, ContactDetailsMapping) {
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    c.Adresse2 = QStringLiteral("2 place B");
    c.CodePostal = QStringLiteral("69001");
    c.TelephoneFixe = QStringLiteral("0401");
    c.TelephonePortable.Numero = QStringLiteral("0402");
    c.AutreTelephone = QStringLiteral("0403");
    c.SiteInternet = QStringLiteral("  www.lycee.fr ");
    c.Email = QStringLiteral("ce@lycee.fr");
    const uint32_t e = Etablissement("Lycée Ampère", "0690001A", FLyon, "", &c);

    TypeCoordonneesEtablissement ce;
    R().LireCoordonneesEtablissement(e, ce);
    EXPECT_EQ(ce.Adresse2, QStringLiteral("2 place B"));
    EXPECT_EQ(ce.CodePostal, QStringLiteral("69001"));
    EXPECT_EQ(ce.NumeroVille, FLyon);
    EXPECT_EQ(ce.NumeroDepartement, 0u) << "as stored, not the town's";
    EXPECT_EQ(ce.TelSecretariat, QStringLiteral("0401"));
    EXPECT_EQ(ce.TelScolarite, QStringLiteral("0402"));
    EXPECT_EQ(ce.Fax, QStringLiteral("0403"));
    EXPECT_EQ(ce.EMail, QStringLiteral("ce@lycee.fr"));

    TypeInfosTelephoneEtablissement t;
    R().LireInfosTelephone(e, t);
    EXPECT_EQ(t.TelSecretariat, QStringLiteral("0401"));
    EXPECT_EQ(t.TelScolarite, QStringLiteral("0402"));
    EXPECT_EQ(t.Fax, QStringLiteral("0403"));

    TypeInfosAdresse a;
    R().LireInfosAdresse(e, a);
    EXPECT_EQ(a.Ville, QStringLiteral("Lyon"));
    EXPECT_EQ(a.NumeroDepartement, FDepartement);

    QString texte;
    V().SiteInternet(e, texte);
    EXPECT_EQ(texte, QStringLiteral("www.lycee.fr"));

    for (const uint32_t n : {0u, 999u}) {
        R().LireCoordonneesEtablissement(n, ce);
        TypeCoordonneesEtablissement vides;
        R().CoordonneesEtablissementVides(vides);
        EXPECT_TRUE(ce.Adresse2.isEmpty() && ce.TelScolarite.isEmpty() && ce.EMail.isEmpty());
        EXPECT_EQ(ce.NumeroVille, 0u);
        EXPECT_EQ(vides.NumeroVille, 0u);
        EXPECT_TRUE(vides.TelSecretariat.isEmpty());
    }
}

TEST_F(RequetesEtablissement, EstablishmentsOfATown) {
    const uint32_t a = Etablissement("A", "", FLyon);
    const uint32_t sans = Etablissement("Sans", "", 0);
    Etablissement("V", "", FVilleurbanne);
    const uint32_t b = Etablissement("B", "", FLyon);
    TCardinalDynArray r{77};
    R().GetEtablissementsDeVille(FLyon, r);
    EXPECT_EQ(Vecteur(r), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(R().NombreEtablissementsDeVille(FLyon), 2);
    R().GetEtablissementsDeVille(0, r);
    EXPECT_EQ(Vecteur(r), (std::vector<uint32_t>{sans})) << "no contact details: town 0";
    EXPECT_EQ(R().NombreEtablissementsDeVille(999), 0);
}

TEST_F(RequetesEtablissement, SearchByNumberOrByNameAndTown) {
    const uint32_t ampere = Etablissement("Lycée Ampère", "0690001A", FLyon);
    const uint32_t homonyme = Etablissement("Collège Curie", "", FVilleurbanne);
    const uint32_t curie = Etablissement("Collège Curie", "", FLyon);
    const QString nom = QStringLiteral("Collège Curie");
    struct Cas {
        const char* Nom;
        QString RNE;
        QString Libelle;
        QString Ville;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {"par numéro", QStringLiteral("0690001A"), QString(), QString(), ampere},
        {"numéro inconnu: ni nom ni ville regardés", QStringLiteral("9999999Z"), nom, QStringLiteral("Lyon"), 0},
        {"nom et ville", QString(), nom, QStringLiteral("Lyon"), curie},
        {"ville en d'autres casses", QString(), nom, QStringLiteral("VILLEURBANNE"), homonyme},
        {"ville sans établissement de ce nom", QString(), nom, QStringLiteral("Bron"), 0},
        {"sans ville", QString(), nom, QString(), 0},
        {"sans nom", QString(), QString(), QStringLiteral("Lyon"), 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(R().ChercherEtablissementParLibelleVille(c.RNE, c.Libelle, c.Ville), c.Attendu) << c.Nom;
    EXPECT_EQ(R().ChercherEtablissement(QString(), nom, FVilleurbanne), homonyme);
    EXPECT_EQ(R().ChercherEtablissement(QString(), nom, 0), 0u);
    EXPECT_EQ(R().ChercherEtablissement(QStringLiteral("9999999Z"), nom, FLyon), 0u);
}

TEST_F(RequetesEtablissement, DisplayTexts) {
    const uint32_t complet = Etablissement("Ampère", "0690001A", FLyon, "LGT");
    const uint32_t sansSigle = Etablissement("Curie", "0690002B", FLyon);
    const uint32_t nu = Etablissement("Nu", "", 0);
    struct Cas {
        const char* Nom;
        uint32_t Etablissement;
        bool RNE;
        bool Ville;
        const char* Attendu;
    };
    const Cas complets[] = {
        {"tout", complet, true, true, "0690001A - LGT Ampère - Lyon"},
        {"sans sigle", sansSigle, true, true, "0690002B - Curie - Lyon"},
        {"sans options", complet, false, false, "LGT Ampère"},
        {"sans RNE ni ville connus", nu, true, true, "Nu"},
        {"inexistant", 999, true, true, ""},
    };
    for (const Cas& c : complets) {
        QString texte = QStringLiteral("reste");
        V().NomComplet(c.Etablissement, c.RNE, c.Ville, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Nom;
    }

    using Methode = void (TRequetesVisuEtablissement::*)(uint32_t, QString&) const;
    struct CasTexte {
        const char* Nom;
        Methode Texte;
        uint32_t Etablissement;
        const char* Attendu;
    };
    const CasTexte textes[] = {
        {"Nom", &TRequetesVisuEtablissement::Nom, complet, "Ampère"},
        {"NomEtDepartement", &TRequetesVisuEtablissement::NomEtDepartement, complet, "Ampère (069)"},
        {"NomEtDepartement sans code", &TRequetesVisuEtablissement::NomEtDepartement, nu, "Nu"},
        {"DepartementNomEtVille", &TRequetesVisuEtablissement::DepartementNomEtVille, complet, "069-Ampère (Lyon)"},
        {"DepartementNomEtVille sans rien", &TRequetesVisuEtablissement::DepartementNomEtVille, nu, "-Nu"},
        {"Ville", &TRequetesVisuEtablissement::Ville, complet, "Lyon"},
        {"VilleEtDepartement", &TRequetesVisuEtablissement::VilleEtDepartement, complet, "Lyon(069)"},
        {"VilleEtDepartement sans coordonnées", &TRequetesVisuEtablissement::VilleEtDepartement, nu, "()"},
        {"VilleEtDepartement inexistant", &TRequetesVisuEtablissement::VilleEtDepartement, 999, ""},
        {"Ville de 0", &TRequetesVisuEtablissement::Ville, 0, ""},
        {"SiteInternet de 0", &TRequetesVisuEtablissement::SiteInternet, 0, ""},
    };
    for (const CasTexte& c : textes) {
        QString texte = QStringLiteral("reste");
        (V().*c.Texte)(c.Etablissement, texte);
        EXPECT_EQ(texte, QString::fromUtf8(c.Attendu)) << c.Nom;
    }
}

TEST_F(RequetesEtablissement, NoMainEstablishmentGivesEmptyTexts) {
    EntreeBase(Etablissement("Secondaire", "0690009Z", FLyon), Et_Secondaire);
    QString texte = QStringLiteral("reste");
    RB().NomEtablissementPrincipal(texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("reste");
    RB().NumeroRNEPrincipal(texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("reste");
    RB().AcademieEtablissementPrincipal(texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("reste");
    RB().EmailEtablissementPrincipal(texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesEtablissement, MainEstablishment) {
    TypeCoordonnees c;
    FBase.Xi<TXiCoordonnees>().InitialiserArticle(c);
    c.Email = QStringLiteral("ce.0690001A@ac-lyon.fr");
    c.TelephoneFixe = QStringLiteral("0472000000");
    const uint32_t e = Etablissement("Lycée Ampère", "0690001A", FLyon, "", &c);
    const uint32_t b = EntreeBase(e, Et_Principal);
    QString texte;
    RB().NomEtablissementPrincipal(texte);
    EXPECT_EQ(texte, QStringLiteral("Lycée Ampère"));
    RB().NumeroRNEPrincipal(texte);
    EXPECT_EQ(texte, QStringLiteral("0690001A"));
    RB().AcademieEtablissementPrincipal(texte);
    EXPECT_EQ(texte, QStringLiteral("Lyon"));
    RB().EmailEtablissementPrincipal(texte);
    EXPECT_EQ(texte, QStringLiteral("ce.0690001A@ac-lyon.fr"));
    FBase.Requetes<TRequetesVisuEtablissementBase>().Nom(b, texte);
    EXPECT_EQ(texte, QStringLiteral("Lycée Ampère"));

    EXPECT_EQ(RB().GetNumeroEtablissement(b), e);
    uint32_t numero = 0;
    TypeEtablissement lu;
    EXPECT_TRUE(RB().LireEtablissementEtNumero(b, numero, lu));
    EXPECT_EQ(numero, e);
    EXPECT_EQ(lu.Nom, QStringLiteral("Lycée Ampère"));
    TypeInfosTelephoneEtablissement t;
    RB().LireInfosTelephone(b, t);
    EXPECT_EQ(t.TelSecretariat, QStringLiteral("0472000000"));
    TypeInfosWeb w;
    RB().LireInfosWeb(b, w);
    EXPECT_EQ(w.Email, c.Email);
    TypeInfosAdresse a;
    RB().LireInfosAdresse(b, a);
    EXPECT_EQ(a.Ville, QStringLiteral("Lyon"));
}

TEST_F(RequetesEtablissement, EntryWhoseEstablishmentIsGone) {
    // The store keeps entries from pointing to a missing establishment (it
    // refuses the deletion); with the entries' checks suspended, and left so,
    // an entry can hold none, the state a lost deletion would leave.
    FBase.Xi<TXiEtablissementBase>().SuspendreVerificationReferences(true);
    const uint32_t b = EntreeBase(0, Et_Secondaire);
    TypeEtablissement lu;
    EXPECT_FALSE(RB().LireEtablissement(b, lu));
    uint32_t numero = 55;
    EXPECT_FALSE(RB().LireEtablissementEtNumero(b, numero, lu));
    EXPECT_EQ(numero, 55u) << "left as passed";
    EXPECT_FALSE(RB().LireEtablissementEtNumero(0, numero, lu));
    EXPECT_EQ(numero, 55u);
    EXPECT_EQ(RB().GetNumeroEtablissement(b), 0u);

    TypeCoordonneesEtablissement ce;
    ce.EMail = QStringLiteral("reste");
    RB().LireCoordonneesEtablissement(b, ce);
    EXPECT_TRUE(ce.EMail.isEmpty());
    EXPECT_EQ(ce.NumeroVille, 0u);

    TypeInfosAdresse a;
    RB().LireInfosAdresse(b, a);
    EXPECT_TRUE(a.CourrierPapierAutorise) << "the empty contact details";
    QString texte = QStringLiteral("reste");
    RB().NumeroRNE(b, texte);
    EXPECT_TRUE(texte.isEmpty());
    texte = QStringLiteral("reste");
    FBase.Requetes<TRequetesVisuEtablissementBase>().Nom(b, texte);
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(RequetesEtablissement, SiteOfARoom) {
    auto& sites = FBase.Xi<TXiSite>();
    TypeSite s;
    sites.InitialiserArticle(s);
    s.Nom = QStringLiteral("Annexe");
    const uint32_t site = sites.Creer(s);
    auto& salles = FBase.Xi<TXiSalle>();
    TypeSalle salle;
    salles.InitialiserArticle(salle);
    salle.Nom = QStringLiteral("B12");
    salle.NumeroSite = site;
    const uint32_t n = salles.Creer(salle);
    QString texte;
    FBase.Requetes<TRequetesSite>().NomSiteDeSalle(n, texte);
    EXPECT_EQ(texte, QStringLiteral("Annexe"));
    texte = QStringLiteral("reste");
    FBase.Requetes<TRequetesSite>().NomSiteDeSalle(999, texte);
    EXPECT_TRUE(texte.isEmpty());
}

} // namespace
} // namespace vsm
