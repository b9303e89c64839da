// The stored forms of the student-guardian relations, of the family
// memberships, of the individuals of observations and of the situations of
// professions: the layout of each file, the legal rank of relations of older
// grades files, the consent and history hand-overs of those before 12, the
// kind of element of old memberships and the kinds of individuals.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/ConvertisseurRespAccepteEMailProf.h"
#include "model/stored/NetTableAmb_RelationEleveResponsable.h"
#include "model/stored/NetTableAmb_RelationFamille.h"
#include "model/stored/NetTableAmb_RelationObservationIndividu.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Famille.h"
#include "model/tables/TableAmb_Observation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_RelationFamille.h"
#include "model/tables/TableAmb_Responsable.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRelationsResponsablesFamilles : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    template <class T>
    uint32_t Brut(const char* ATable, T AArticle) {
        AArticle.Ident = ++FIdents;
        const uint32_t n = FBase.TableDeNom(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Responsable(bool AInfosGenerales = false) {
        TypeResponsable r;
        FBase.Xi<TXiResponsable>().InitialiserArticle(r);
        r.Nom = QStringLiteral("Resp%1").arg(FIdents);
        r.DestinataireInfosGenerales = AInfosGenerales;
        return Brut("Responsable", r);
    }
    TXiRelationEleveResponsable& Relations() { return FBase.Xi<TXiRelationEleveResponsable>(); }
    // The relation converted by the layout TNet and, unless dropped, inserted.
    template <class TNet, class TNetRec, class T>
    uint32_t LireEtInserer(const TNetRec& ASource, T& ADestination, IPtr<IErreur>& AErreur) {
        auto* net = Net<TNet>(u"RELATIONELEVERESPONSABLE");
        if (!net) {
            ADD_FAILURE() << "no such layout";
            return 0;
        }
        static_cast<TXiClientServeur<T>*>(net->Xi())->InitialiserArticle(ADestination);
        net->ConvertirNetEnType(ASource, ADestination, AErreur, GenreConversionCreation);
        if (Supports<IAbandonLectureArticle>(AErreur))
            return 0;
        return net->Xi()->AjouterArticle(&ADestination);
    }
    uint32_t FIdents = 1000;
};

TEST_F(NetRelationsResponsablesFamilles, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions(
        {{POV_KORVANE, {10, 0, 0, 0}, u"RELATIONELEVERESPONSABLE", ""},
         {POV_KORVANE, {11, 0, 0, 0}, u"RELATIONELEVERESPONSABLE", "TNetRelationEleveResponsableKorAvant1200"},
         {POV_KORVANE, {12, 0, 0, 0}, u"RELATIONELEVERESPONSABLE", "TNetRelationEleveResponsableAvantAmberon"},
         {POV_KORVANE, {20}, u"RELATIONELEVERESPONSABLE", "TNetRelationEleveResponsable"},
         {POV_TEV, {19}, u"RELATIONELEVERESPONSABLE", ""},
         {POV_SN, {5}, u"RELATIONELEVERESPONSABLE", "TNetRelationEleveResponsable"},
         {POV_TEV, {19}, u"RELATIONFAMILLE", "TNetRelationFamilleAvantAmberon"},
         {POV_AMBERON, {19}, u"RELATIONFAMILLE", ""},
         {POV_AMBERON, {20}, u"RELATIONFAMILLE", ""},
         {POV_AMBERON, {20, 0, 0, 0}, u"RELATIONFAMILLE", "TNetRelationFamille"},
         {POV_KORVANE, {21, 9}, u"RELATIONOBSERVATIONINDIVIDU", ""},
         {POV_SN, {22, 0, 0, 0}, u"RELATIONOBSERVATIONINDIVIDU", "TNetRelationObservationIndividu"},
         {POV_KORVANE, {9}, u"RELATIONPROFESSIONSITUATION", ""},
         {POV_KORVANE, {10, 0, 0, 0}, u"RELATIONPROFESSIONSITUATION", "TNetRelationProfessionSituation"},
         {POV_TEV, {1}, u"RELATIONPROFESSIONSITUATION", "TNetRelationProfessionSituation"}});
    struct Taille {
        std::vector<uint8_t> Version;
        const char16_t* Section;
        int64_t (*Mesurer)(TNetXi&);
        int64_t Attendue;
    };
    const Taille tailles[] = {
        {{11, 0, 0, 0},
         u"RELATIONELEVERESPONSABLE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationEleveResponsableKorAvant1200()); },
         27},
        {{19},
         u"RELATIONELEVERESPONSABLE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationEleveResponsableAvantAmberon()); },
         28},
        {{22, 0, 0, 0},
         u"RELATIONELEVERESPONSABLE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationEleveResponsable()); },
         25},
        {{19},
         u"RELATIONFAMILLE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationFamilleAvantAmberon()); },
         16},
        {{22, 0, 0, 0},
         u"RELATIONFAMILLE",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationFamille()); },
         17},
        {{22, 0, 0, 0},
         u"RELATIONOBSERVATIONINDIVIDU",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationObservationIndividu()); },
         13},
        {{22, 0, 0, 0},
         u"RELATIONPROFESSIONSITUATION",
         [](TNetXi& n) { return essai::TailleEnregistrementNet(n, TypeNetRelationProfessionSituation()); },
         12}};
    for (const Taille& t : tailles) {
        Reinitialiser();
        Instancier(POV_KORVANE, V(t.Version));
        TNetXi* net = Net(t.Section);
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(t.Mesurer(*net), t.Attendue) << QString::fromUtf16(t.Section).toStdString();
    }
}

TEST_F(NetRelationsResponsablesFamilles, AStudentKeepsOneGuardianPerLegalRankInOldFiles) {
    Instancier(POV_KORVANE, V({12, 0, 0, 0}));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t r1 = Responsable(), r2 = Responsable();
    TypeNetRelationEleveResponsableAvantAmberon s;
    s.IdentEleve = Ident<TXiEleve>(eleve);
    s.ResponsableLegal = 1;
    s.DestinataireInfosProfesseur = true;
    const uint32_t responsables[2] = {r1, r2};
    uint32_t rangs[2] = {};
    for (int i = 0; i < 2; ++i) {
        uint32_t& rang = rangs[i];
        s.Ident = 500 + i;
        s.IdentResponsable = Ident<TXiResponsable>(responsables[i]);
        TypeRelationEleveResponsable d;
        IPtr<IErreur> e;
        ASSERT_NE((LireEtInserer<TNetRelationEleveResponsableAvantAmberon>(s, d, e)), 0u);
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(d.DestinataireInfosProfesseur);
        EXPECT_FALSE(d.DestinataireInfosRencontre);
        rang = d.ResponsableLegal;
    }
    EXPECT_EQ(rangs[0], 1u);
    EXPECT_EQ(rangs[1], 0u);
}

TEST_F(NetRelationsResponsablesFamilles, OldestRelationsTakeTheGuardiansConsentAndMailingFlag) {
    Convertisseurs();
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    auto* accepte = ConvertisseurNomme<TConvertisseurRespAccepteEMailProf>(
        &Convertisseurs(), QString::fromUtf16(NomConvertisseurRespAccepteEMailProf));
    ASSERT_NE(accepte, nullptr);
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    const uint32_t consentant = Responsable(false), muet = Responsable(true);
    accepte->AjouterTranslation(Ident<TXiResponsable>(consentant), true);

    struct Cas {
        uint32_t Responsable;
        bool Courrier, InfosProfesseur;
    };
    uint32_t ident = 600;
    for (const Cas& c : {Cas{consentant, true, true}, Cas{muet, false, false}}) {
        TypeNetRelationEleveResponsableKorAvant1200 s;
        s.Ident = ++ident;
        s.IdentEleve = Ident<TXiEleve>(eleve);
        s.IdentResponsable = Ident<TXiResponsable>(c.Responsable);
        s.DestinataireCourrier = c.Courrier;
        s.DestinataireBulletin = true;
        TypeRelationEleveResponsable d;
        IPtr<IErreur> e;
        ASSERT_NE((LireEtInserer<TNetRelationEleveResponsableKorAvant1200>(s, d, e)), 0u);
        EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(d.DestinataireInfosProfesseur, c.InfosProfesseur);
        EXPECT_EQ(d.DestinataireInfosEleve, c.Courrier);
        EXPECT_TRUE(d.DestinataireBulletin);
        EXPECT_EQ(FBase.Xi<TXiResponsable>().GetDestinataireInfosGenerales(c.Responsable), c.Courrier);
    }
}

TEST_F(NetRelationsResponsablesFamilles, ARelationOfAStudentMovedToTheHistoryGoesWithTheStudent) {
    auto* historique = Creer<TConvertisseurEleveHistorique>();
    Convertisseurs().AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveHistorique),
                                          IPtr<IInterface>(static_cast<ITranslateurCardinal*>(historique)));
    historique->Ajouter(77, 5, true);
    Instancier(POV_KORVANE, V({11, 0, 0, 0}));
    const uint32_t responsable = Responsable();
    TypeNetRelationEleveResponsableKorAvant1200 s;
    s.Ident = 700;
    s.IdentEleve = 77;
    s.IdentResponsable = Ident<TXiResponsable>(responsable);
    s.DestinataireCourrier = true;
    TypeRelationEleveResponsable d;
    IPtr<IErreur> e;
    EXPECT_EQ((LireEtInserer<TNetRelationEleveResponsableKorAvant1200>(s, d, e)), 0u);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e));
    EXPECT_EQ(historique->LireInfos(77).NumeroResponsable, responsable);
    EXPECT_EQ(Relations().NombreArticles(), 0u);
    // The guardian's mailing flag is set all the same.
    EXPECT_TRUE(FBase.Xi<TXiResponsable>().GetDestinataireInfosGenerales(responsable));

    // A student neither found nor moved keeps its error.
    s.Ident = 701;
    s.IdentEleve = 78;
    IPtr<IErreur> e2;
    TypeNetRelationEleveResponsableKorAvant1200 s2 = s;
    Net<TNetRelationEleveResponsableKorAvant1200>(u"RELATIONELEVERESPONSABLE")->ConvertirNetEnType(s2, d, e2, 0);
    EXPECT_TRUE(e2);
    EXPECT_FALSE(Supports<IAbandonLectureArticle>(e2));
}

TEST_F(NetRelationsResponsablesFamilles, OldMembershipsTakeTheKindOfTheirFamily) {
    Instancier(POV_TEV, V({19}));
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    auto famille = [this](uint8_t AGenres) {
        TypeFamille f;
        f.Nom = QStringLiteral("F%1").arg(FIdents);
        f.GenresFamille = AGenres;
        return Brut("Famille", f);
    };
    const uint32_t deleves = famille(1u << FAM_Eleve);
    const uint32_t mixte = famille((1u << FAM_Classe) | (1u << FAM_Eleve));
    struct Cas {
        const char* Quoi;
        uint32_t Famille;
        TypeGenreFamille Genre;
        uint32_t Element;
        bool Erreur;
    };
    const Cas cas[] = {{"a family of students", deleves, FAM_Eleve, eleve, false},
                       {"a family of classes and students", mixte, FAM_Eleve, eleve, true},
                       {"no family", 0, FAM_Aucun, 0, true}};
    uint32_t ident = 800;
    for (const Cas& c : cas) {
        TypeNetRelationFamilleAvantAmberon s;
        s.Ident = ++ident;
        s.IdentElement = Ident<TXiEleve>(eleve);
        s.IdentFamille = c.Famille ? Ident<TXiFamille>(c.Famille) : 0;
        TypeRelationFamille d;
        FBase.Xi<TXiRelationFamille>().InitialiserArticle(d);
        IPtr<IErreur> e;
        Net<TNetRelationFamilleAvantAmberon>(u"RELATIONFAMILLE")->ConvertirNetEnType(s, d, e, 0);
        EXPECT_EQ(d.GenreFamilleElement, c.Genre) << c.Quoi;
        EXPECT_EQ(d.NumeroElement, c.Element) << c.Quoi;
        const QStringList messages = Messages(e);
        EXPECT_EQ(messages.contains(QStringLiteral("Element famille référencé inexistant")), c.Erreur)
            << c.Quoi << ": " << messages.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(NetRelationsResponsablesFamilles, OnlyStaffAndTeachersAreNamedByObservations) {
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    TypeObservation o;
    o.Libelle = QStringLiteral("Retards");
    const uint32_t observation = Brut("Observation", o);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    struct Cas {
        TypeGenreIndividu Genre;
        uint32_t Ident, Individu;
        bool Erreur;
    };
    const Cas cas[] = {{tGI_Professeur, Ident<TXiProfesseur>(professeur), professeur, false},
                       {tGI_Administratif, 0, 0, false},
                       {tGI_ProfesseurHistorique, Ident<TXiProfesseur>(professeur), 0, true},
                       {tGI_Inspecteur, 5, 0, true}};
    auto* net = Net<TNetRelationObservationIndividu>(u"RELATIONOBSERVATIONINDIVIDU");
    ASSERT_NE(net, nullptr);
    for (const Cas& c : cas) {
        TypeNetRelationObservationIndividu s;
        s.Ident = 900;
        s.IdentObservation = Ident<TXiObservation>(observation);
        s.GenreIndividu = c.Genre;
        s.IdentIndividu = c.Ident;
        TypeRelationObservationIndividu d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, 0);
        EXPECT_EQ(d.NumeroIndividu, c.Individu) << int(c.Genre);
        EXPECT_EQ(Messages(e).contains(QStringLiteral("Individu inexistant")), c.Erreur) << int(c.Genre);
        EXPECT_EQ(bool(e), c.Erreur) << int(c.Genre);

        // Written back the same way.
        TypeNetRelationObservationIndividu retour;
        IPtr<IErreur> e2;
        net->ConvertirTypeEnNet(d, retour, e2, 1, GenreConversionModification);
        EXPECT_EQ(retour.IdentIndividu, c.Erreur ? 0u : c.Ident) << int(c.Genre);
        EXPECT_EQ(bool(e2), c.Erreur) << int(c.Genre);
    }
}

} // namespace
} // namespace vsm
