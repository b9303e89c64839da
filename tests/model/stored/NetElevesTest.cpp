// The stored forms of the students, of the imported students and of the
// history students: the layout a base calls for, the references held inside
// the birth data and the schooling of both years, the required exit regime,
// logins and base establishment, and the imported students of older
// timetable files.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Eleve.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EleveGEP.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

QString Inexistant(const char* ATable, uint32_t AIdent) {
    return QStringLiteral("Article inexistant %1 - IDENT = %2").arg(QString::fromLatin1(ATable)).arg(AIdent);
}

class NetEleves : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetEleves() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FArticles.Classe(QStringLiteral("3A")); // brings the principal establishment
        FRegimeSortie = FBase.Xi<TXiRegimeSortie>().NumeroRegimeSortieParDefaut();
        FPrincipal = FBase.Xi<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
    }

    TypeEleve Eleve() {
        TypeEleve e;
        FBase.Xi<TXiEleve>().LireArticle(FEleve, e);
        e.ScolariteActive.NumeroRegimeSortie = FRegimeSortie;
        return e;
    }

    // A division of the ministry import in a second base establishment.
    uint32_t Division(const QString& ANom, uint32_t& AEtablissementBase) {
        TypeEtablissement etablissement;
        etablissement.Nom = QStringLiteral("Lycée Victor Hugo");
        TypeEtablissementBase eb;
        FBase.Xi<TXiEtablissementBase>().LireArticle(FPrincipal, eb);
        eb.Rang = Et_Secondaire;
        eb.NumeroEtablissement = FBase.Xi<TXiEtablissement>().Creer(etablissement);
        AEtablissementBase = FBase.Xi<TXiEtablissementBase>().Creer(eb);
        TypeContrat contrat;
        contrat.Code = QStringLiteral("10");
        TypeDivisionGEP division;
        FBase.Xi<TXiDivisionGEP>().InitialiserArticle(division);
        division.Nom = ANom;
        division.NumeroContrat = FBase.Xi<TXiContrat>().Creer(contrat);
        division.NumeroEtablissementBase = AEtablissementBase;
        return FBase.Xi<TXiDivisionGEP>().Creer(division);
    }

    static const char* NomDisposition(const TDescriptionNetTable& ADescription, uint8_t AProduit,
                                      const std::vector<uint8_t>& AVersion) {
        const TRegleDispositionNet* r = RegleDispositionNet(ADescription, AProduit, V(AVersion));
        return r ? r->Nom : ADescription.NomCourante;
    }

    uint32_t FEleve = 0, FRegimeSortie = 0, FPrincipal = 0;
};

TEST_F(NetEleves, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        const TDescriptionNetTable& Description;
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Classe; // null: no stored form
    };
    const auto& eleve = TInstanciateurEleve::Description();
    const auto& gep = TInstanciateurEleveGEP::Description();
    const Cas cas[] = {
        {eleve, POV_AMBERON, {19}, "TNetEleveAutresAvantAmberon"}, // the current layout, read only
        {eleve, POV_SN, {8}, "TNetEleveAutresAvantAmberon"},
        {eleve, POV_TEV, {19}, "TNetEleveTEVAvantAmberon"},
        {eleve, POV_KORVANE, {11}, nullptr},
        {eleve, POV_KORVANE, {19, 9}, nullptr},
        {eleve, POV_KORVANE, {20}, "TNetEleveAvant21"},
        {eleve, POV_TEV, {20, 5}, "TNetEleveAvant21"},
        {eleve, POV_AMBERON, {21}, "TNetEleveAvant22"},
        {eleve, POV_AMBERON, {22, 1}, "TNetEleveAvant23"},
        {eleve, POV_AMBERON, {23}, "TNetEleve"},
        {gep, POV_TEV, {19}, "TNetEleveGEPTEVAvantAmberon"},
        {gep, POV_TEV, {20}, "TNetEleveGEPAvant22"},
        {gep, POV_AMBERON, {21, 9}, "TNetEleveGEPAvant22"},
        {gep, POV_KORVANE, {22}, "TNetEleveGEP"},
    };
    for (const Cas& c : cas)
        EXPECT_STREQ(NomDisposition(c.Description, c.Produit, c.Version), c.Classe)
            << c.Description.Table << " " << int(c.Produit) << " " << int(c.Version[0]);

    struct Minimum {
        const TDescriptionNetTable& Description;
        uint8_t Produit;
        std::vector<uint8_t> Version;
    };
    const auto& historique = TInstanciateurEleveHistorique::Description();
    const Minimum minimums[] = {
        {eleve, POV_AMBERON, {}},          {eleve, POV_KORVANE, {}},
        {gep, POV_AMBERON, {20, 0, 0, 0}}, {gep, POV_KORVANE, {20, 0, 0, 0}},
        {gep, POV_TEV, {}},                {historique, POV_AMBERON, {20, 0, 0, 0}},
        {historique, POV_TEV, {16, 0, 0, 0}}, {historique, POV_KORVANE, {12, 0, 0, 0}},
        {historique, POV_SN, {}},
    };
    for (const Minimum& m : minimums)
        EXPECT_EQ(VersionMinimaleNet(m.Description, m.Produit), m.Version)
            << m.Description.Table << " " << int(m.Produit);
}

// The records of students of grades files before 20 share the history
// students' converter.
TEST_F(NetEleves, GradesFilesBefore20GetTheHistoryStudentsConverter) {
    const QString nom = QString::fromUtf16(NomConvertisseurEleveHistorique);
    Convertisseurs();
    for (const auto& [produit, version] : {std::pair<uint8_t, uint8_t>{POV_AMBERON, 19}, {POV_KORVANE, 20}}) {
        Instancier(produit, V({version}));
        EXPECT_FALSE(Convertisseurs().ContainsKey(nom)) << int(produit);
    }
    Instancier(POV_KORVANE, V({19}));
    EXPECT_NE(ConvertisseurNomme<TConvertisseurEleveHistorique>(&Convertisseurs(), nom), nullptr);
}

TEST_F(NetEleves, AStudentKeepsItsReferencesBothWays) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetEleve>(u"ELEVE");
    ASSERT_NE(net, nullptr);
    TypeEleve d = Eleve();
    d.Prenom2 = QStringLiteral("Louis");
    d.NumeroSecuriteSociale.Numero = QStringLiteral("1840512345678");
    d.NumeroSecuriteSociale.Cle = QStringLiteral("42");
    d.RegimeHebdomadaire[2] = TypeRepasEleve(1u << RepasSoir);
    d.APER = TE_Oui;
    d.EstExtrait = true;
    d.EstExportePostBac = true;
    TypeNetEleve s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
    EXPECT_EQ(s.ScolariteActive.IdentRegimeSortie, FBase.Xi<TXiRegimeSortie>().IdentDeNumero(FRegimeSortie));
    EXPECT_EQ(s.IdentAuthentifiant, FBase.Xi<TXiAuthentifiant>().IdentDeNumero(d.NumeroAuthentifiant));

    TypeEleve lu;
    lu.EstExtrait = true;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
    EXPECT_EQ(lu.ScolariteActive.NumeroRegimeSortie, FRegimeSortie);
    EXPECT_EQ(lu.NumeroAuthentifiant, d.NumeroAuthentifiant);
    EXPECT_EQ(lu.NumeroAuthentifiantENT, d.NumeroAuthentifiantENT);
    EXPECT_EQ(lu.Prenom2, d.Prenom2);
    EXPECT_EQ(lu.NumeroSecuriteSociale.Numero, d.NumeroSecuriteSociale.Numero);
    EXPECT_EQ(lu.NumeroSecuriteSociale.Cle, d.NumeroSecuriteSociale.Cle);
    EXPECT_EQ(lu.RegimeHebdomadaire[2], TypeRepasEleve(1u << RepasSoir));
    EXPECT_EQ(lu.APER, TE_Oui);
    // Neither flag is stored.
    EXPECT_FALSE(lu.EstExtrait);
    EXPECT_FALSE(lu.EstExportePostBac);
}

// The references inside the birth data and the schooling are translated in
// their own tables; only the exit regime and the two logins are required.
TEST_F(NetEleves, TheReferencesHeldInsideTheStudentsRecords) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetEleve>(u"ELEVE");
    ASSERT_NE(net, nullptr);
    TypeNetEleve s;
    s.InfoNaissance.IdentVilleNaissance = 71;
    s.InfoNaissance.IdentPaysNat = 72;
    s.ScolariteActive.IdentMEF = 73;
    s.ScolaritePrecedente.IdentEtablissement = 74;
    s.ScolaritePrecedente.IdentStatutEleve = 75;
    s.ScolaritePrecedente.NomClasse = QStringLiteral("4B");
    TypeEleve lu;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    const QStringList m = Messages(e);
    for (const QString& attendu :
         {Inexistant("TXiVille", 71), Inexistant("TXiPays", 72), Inexistant("TXiMEF", 73),
          Inexistant("TXiEtablissement", 74), Inexistant("TXiStatutEleve", 75), Inexistant("TXiRegimeSortie", 0),
          Inexistant("TXiAuthentifiant", 0)})
        EXPECT_TRUE(m.contains(attendu)) << attendu.toStdString();
    // The login is said twice (main and workspace); the other zeros are none.
    EXPECT_EQ(m.size(), 8) << m.join(u'\n').toStdString();
    EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, QStringLiteral("4B"));

    TypeEleve d = Eleve();
    d.ScolariteActive.NumeroRegimeSortie = 0;
    d.InfoNaissance.NumeroPaysNaissance = 999;
    TypeNetEleve ecrit;
    e = nullptr;
    net->ConvertirTypeEnNet(d, ecrit, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiPays - Numero = 999"),
                                        QStringLiteral("Article inexistant TXiRegimeSortie - Numero = 0")}));
}

TEST_F(NetEleves, OlderLayoutsOfTheStudentsReadLikeTheCurrentOne) {
    Instancier(POV_AMBERON, V({21, 0, 0, 0}));
    auto* net = Net<TNetEleveAvant22>(u"ELEVE");
    ASSERT_NE(net, nullptr);
    TypeNetEleveAvant22 s;
    s.IdentAuthentifiant = FBase.Xi<TXiAuthentifiant>().IdentDeNumero(Eleve().NumeroAuthentifiant);
    s.IdentAuthentifiantENT = FBase.Xi<TXiAuthentifiant>().IdentDeNumero(Eleve().NumeroAuthentifiantENT);
    s.ScolariteActive.IdentRegimeSortie = FBase.Xi<TXiRegimeSortie>().IdentDeNumero(FRegimeSortie);
    s.IdentRudaVur = 81;
    TypeEleve lu;
    lu.NumeroFichierExternePhoto = 12;
    lu.EstExtrait = true;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e), QStringList{Inexistant("TXiRudaVur", 81)});
    EXPECT_EQ(lu.ScolariteActive.NumeroRegimeSortie, FRegimeSortie);
    EXPECT_EQ(lu.NumeroFichierExternePhoto, 0u);
    EXPECT_FALSE(lu.EstExtrait);

    // A file of an older platform product of 19 is read in the current layout.
    Instancier(POV_AMBERON, V({19}));
    auto* autres = Net<TNetEleveAutresAvantAmberon>(u"ELEVE");
    ASSERT_NE(autres, nullptr);
    TypeNetEleveAutresAvantAmberon a;
    a.IdentAuthentifiant = s.IdentAuthentifiant;
    a.IdentAuthentifiantENT = s.IdentAuthentifiantENT;
    a.ScolariteActive.IdentRegimeSortie = s.ScolariteActive.IdentRegimeSortie;
    a.IdentifiantSelf = QStringLiteral("S-1");
    e = nullptr;
    autres->ConvertirDepuisStockage(&a, &lu, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.IdentifiantSelf, QStringLiteral("S-1"));
}

TEST_F(NetEleves, AnImportedStudentNeedsItsExitRegimeAndBaseEstablishment) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    auto* net = Net<TNetEleveGEP>(u"ELEVEGEP");
    ASSERT_NE(net, nullptr);
    TypeEleveGEP d;
    d.Nom = QStringLiteral("Petit");
    d.InfoAnneeEnCours.NumeroRegimeSortie = FRegimeSortie;
    d.NumeroEtablissementBase = FPrincipal;
    d.InfoAnneePrecedente.NomClasse = QStringLiteral("5C");
    d.DateEntreeEtablissement = 45170;
    d.ATraiter = true;
    d.IdentSconet = 1234;
    TypeNetEleveGEP s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e) << Messages(e).join(u'\n').toStdString();
    TypeEleveGEP lu;
    lu.ATraiter = true;
    lu.IdentSconet = 99;
    lu.NumeroCoordonneesMemoire = 3;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroEtablissementBase, FPrincipal);
    EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeSortie, FRegimeSortie);
    EXPECT_EQ(lu.InfoAnneePrecedente.NomClasse, QStringLiteral("5C"));
    EXPECT_EQ(lu.DateEntreeEtablissement, 45170);
    // Not stored: read as nothing.
    EXPECT_FALSE(lu.ATraiter);
    EXPECT_EQ(lu.IdentSconet, 0u);
    EXPECT_EQ(lu.NumeroCoordonneesMemoire, 0u);

    s.IdentEtablissementBase = 0;
    s.InfoAnneeEnCours.IdentRegimeSortie = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), (QStringList{Inexistant("TXiEtablissementBase", 0), Inexistant("TXiRegimeSortie", 0)}));
}

TEST_F(NetEleves, AnImportedStudentOfAnOlderTimetableFile) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetEleveGEPTEVAvantAmberon>(u"ELEVEGEP");
    ASSERT_NE(net, nullptr);
    uint32_t secondaire = 0;
    const uint32_t numeroDivision = Division(QStringLiteral("2NDE1"), secondaire);

    struct Cas {
        uint32_t IdentDivision;
        uint32_t Division;
        uint32_t Etablissement;
        QStringList Erreurs;
    };
    const Cas cas[] = {
        {Ident<TXiDivisionGEP>(numeroDivision), numeroDivision, secondaire, {}},
        {0, 0, FPrincipal, {}},
        {88, 0, FPrincipal, {Inexistant("TXiDivisionGEP", 88)}},
    };
    for (const Cas& c : cas) {
        TypeNetEleveGEPTEVAvantAmberon s;
        s.Nom = QStringLiteral("Petit");
        s.NumeroDansEtablissement = QStringLiteral("00042");
        s.IdentDivision = c.IdentDivision;
        s.InfosAnnees[0].Redoublant = true;
        s.InfosAnnees[0].IdentRegimeSortie = 77; // not read: the default exit regime
        s.InfosAnnees[1].NomClasse = QStringLiteral("3EME2");
        s.Adresse1 = QStringLiteral("1 rue des Lilas");
        s.IdPrv = 5;
        TypeEleveGEP lu;
        lu.DateModifSconet = 45000;
        lu.InfoAnneePrecedente.NumeroEtablissement = 4;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_EQ(Messages(e), c.Erreurs) << c.IdentDivision;
        EXPECT_EQ(lu.NumeroDivision, c.Division);
        EXPECT_EQ(lu.NumeroEtablissementBase, c.Etablissement) << c.IdentDivision;
        EXPECT_EQ(lu.Nom, QStringLiteral("Petit"));
        EXPECT_EQ(lu.NumeroDansEtablissement, QStringLiteral("00042"));
        EXPECT_TRUE(lu.InfoAnneeEnCours.Redoublant);
        EXPECT_EQ(lu.InfoAnneeEnCours.NumeroRegimeSortie, FRegimeSortie);
        EXPECT_EQ(lu.InfoAnneePrecedente.NomClasse, QStringLiteral("3EME2"));
        EXPECT_EQ(lu.InfoAnneePrecedente.NumeroEtablissement, 0u);
        EXPECT_EQ(lu.IdPrv, 5u);
        EXPECT_EQ(lu.DateModifSconet, 0);
        EXPECT_EQ(lu.NumeroCoordonneesMemoire, 0u);
    }
}

// Timetable files before 20: the division's name is kept only when the
// ministry import has that division; every day takes the regime's meals.
TEST_F(NetEleves, AStudentOfAnOlderTimetableFile) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetEleveTEVAvantAmberon>(u"ELEVE");
    ASSERT_NE(net, nullptr);
    uint32_t secondaire = 0;
    Division(QStringLiteral("2NDE1"), secondaire);
    TypeRegimeEleve regime;
    FBase.Xi<TXiRegimeEleve>().InitialiserArticle(regime);
    regime.LibelleLong = QStringLiteral("Demi-pensionnaire");
    regime.GenreRegime = TypeRepasEleve(1u << RepasMidi);
    const uint32_t demiPension = FBase.Xi<TXiRegimeEleve>().Creer(regime);

    struct Cas {
        const char* Division;
        uint32_t IdentRegime;
        const char* Lu;
        TypeRepasEleve Repas;
    };
    const Cas cas[] = {{"2NDE1", Ident<TXiRegimeEleve>(demiPension), "2NDE1", TypeRepasEleve(1u << RepasMidi)},
                       {"2NDE9", Ident<TXiRegimeEleve>(demiPension), "", TypeRepasEleve(1u << RepasMidi)},
                       {"", 0, "", 0}};
    for (const Cas& c : cas) {
        TypeNetEleveTEVAvantAmberon s;
        s.Nom = QStringLiteral("Leroy");
        s.Prenom = QStringLiteral("Anne");
        s.NomDivisionGEP = QString::fromUtf8(c.Division);
        s.InfosAnnees[0].IdentRegimeEleve = c.IdentRegime;
        s.InfosAnnees[0].IdentRegimeSortie = Ident<TXiRegimeSortie>(FRegimeSortie);
        s.InfosAnnees[0].Redoublant = true;
        s.InfosAnnees[1].NomClasse = QStringLiteral("3EME2");
        s.IdentDefautEtablissement = Ident<TXiEtablissementBase>(secondaire);
        s.EstDelegue = true;
        TypeEleve lu;
        lu.ScolaritePrecedente.NumeroEtablissement = 4;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &lu, e, false);
        EXPECT_FALSE(e) << c.Division;
        EXPECT_EQ(lu.Nom, QStringLiteral("Leroy"));
        EXPECT_EQ(lu.NomDivisionGEP, QString::fromUtf8(c.Lu)) << c.Division;
        for (TypeRepasEleve jour : lu.RegimeHebdomadaire)
            EXPECT_EQ(jour, c.Repas) << c.Division;
        EXPECT_TRUE(lu.ScolariteActive.Redoublant);
        EXPECT_EQ(lu.ScolariteActive.NumeroRegimeSortie, FRegimeSortie);
        EXPECT_EQ(lu.ScolaritePrecedente.NomClasse, QStringLiteral("3EME2"));
        EXPECT_EQ(lu.ScolaritePrecedente.NumeroEtablissement, 0u);
        EXPECT_EQ(lu.NumeroDefautEtablissementBase, secondaire);
        EXPECT_TRUE(lu.EstDelegue);
    }

    // The exit regime is required.
    TypeNetEleveTEVAvantAmberon s;
    TypeEleve lu;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &lu, e, false);
    EXPECT_EQ(Messages(e), QStringList{Inexistant("TXiRegimeSortie", 0)});
}

} // namespace
} // namespace vsm
