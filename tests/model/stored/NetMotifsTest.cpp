// The stored forms of the reasons of absences, lateness and exits: the
// layouts of each file, the origins and parents' availability that older
// layouts derive, the statuses of older teachers' reasons, and the example
// and built-in reasons of a new base.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_MotifAbsenceEleve.h"
#include "model/stored/NetTableAmb_MotifAbsenceRessource.h"
#include "model/stored/NetTableAmb_MotifRetard.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_MotifRetard.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetMotifs : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiMotifAbsenceEleve& MotifsEleve() { return FBase.Xi<TXiMotifAbsenceEleve>(); }
    TXiMotifAbsenceRessource& MotifsRessource() { return FBase.Xi<TXiMotifAbsenceRessource>(); }
    TXiMotifRetard& MotifsRetard() { return FBase.Xi<TXiMotifRetard>(); }

    // The layout's class name for that file; "" when the table is not stored there.
    static std::string Disposition(const TDescriptionNetTable& ADescription, uint8_t AProduit,
                                   const std::vector<uint8_t>& AVersion) {
        const std::vector<uint8_t> minimum = VersionMinimaleNet(ADescription, AProduit);
        if (!minimum.empty() && V(AVersion) < V(minimum))
            return "";
        const TRegleDispositionNet* r = RegleDispositionNet(ADescription, AProduit, V(AVersion));
        return r ? r->Nom : ADescription.NomCourante;
    }
};

TEST_F(NetMotifs, TheLayoutFollowsTheProductKindAndTheVersion) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char *Eleve, *Ressource, *Retard, *Sortie;
    };
    const Cas cas[] = {
        {POV_KORVANE, {9}, "TNetMotifAbsenceEleveKORAvantAmberon", "TNetMotifAbsenceRessourceKORAvant12_0_0",
         "TNetMotifRetardKORAvant12_0_0", ""},
        {POV_KORVANE, {11}, "TNetMotifAbsenceEleveKORAvantAmberon", "TNetMotifAbsenceRessourceKORAvant12_0_0",
         "TNetMotifRetardKORAvant12_0_0", "TNetMotifDeSortieAmbAvant20_0_0"},
        {POV_KORVANE, {12, 0, 0, 0}, "TNetMotifAbsenceEleveKORAvantAmberon",
         "TNetMotifAbsenceRessourceKORAvantAMBERON", "TNetMotifRetardKORAvantAmberon",
         "TNetMotifDeSortieAmbAvant20_0_0"},
        {POV_KORVANE, {19, 9}, "TNetMotifAbsenceEleveKORAvantAmberon", "TNetMotifAbsenceRessourceKORAvantAMBERON",
         "TNetMotifRetardKORAvantAmberon", "TNetMotifDeSortieAmbAvant20_0_0"},
        {POV_KORVANE, {22}, "TNetMotifAbsenceEleveAmbAvant23_0_0", "TNetMotifAbsenceRessource",
         "TNetMotifRetardAmbAvant23_0_0", "TNetMotifDeSortie"},
        {POV_TEV, {19}, "", "TNetMotifAbsenceRessourceTEVAvantAmberon", "", "TNetMotifDeSortieAmbAvant20_0_0"},
        {POV_TEV, {21}, "TNetMotifAbsenceEleveAmbAvant23_0_0", "TNetMotifAbsenceRessource",
         "TNetMotifRetardAmbAvant23_0_0", "TNetMotifDeSortie"},
        {POV_AMBERON, {19}, "", "", "", ""},
        {POV_AMBERON, {22}, "TNetMotifAbsenceEleveAmbAvant23_0_0", "TNetMotifAbsenceRessource",
         "TNetMotifRetardAmbAvant23_0_0", "TNetMotifDeSortie"},
        {POV_AMBERON, {23}, "TNetMotifAbsenceEleve", "TNetMotifAbsenceRessource", "TNetMotifRetard",
         "TNetMotifDeSortie"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Produit) << " " << int(c.Version[0]));
        EXPECT_EQ(Disposition(TInstanciateurMotifAbsenceEleve::Description(), c.Produit, c.Version), c.Eleve);
        EXPECT_EQ(Disposition(TInstanciateurMotifAbsenceRessource::Description(), c.Produit, c.Version),
                  c.Ressource);
        EXPECT_EQ(Disposition(TInstanciateurMotifRetard::Description(), c.Produit, c.Version), c.Retard);
        EXPECT_EQ(Disposition(TInstanciateurMotifDeSortie::Description(), c.Produit, c.Version), c.Sortie);
    }
    // The base sets them up under their stored names.
    Instancier(POV_KORVANE, V({11}));
    EXPECT_NE(Net<TNetMotifAbsenceProfesseurKORAvant12_0_0>(u"MOTIFABSENCERESSOURCE"), nullptr);
    EXPECT_NE(Net<TNetMotifAbsenceEleveKORAvantAmberon>(u"MOTIFABSENCEELEVE"), nullptr);
    EXPECT_NE(Net<TNetMotifRetardKORAvant12_0_0>(u"MOTIFRETARD"), nullptr);
    EXPECT_NE(Net<TNetMotifDeSortieAmbAvant20_0_0>(u"MOTIFDESORTIE"), nullptr);
}

TEST_F(NetMotifs, FixedWidthLayoutsTakeTheirSizeInTheFile) {
    Instancier(POV_KORVANE, V({11}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFABSENCEELEVE"), TypeNetMotifAbsenceEleveKORAvantAmberon{}),
              84);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFABSENCERESSOURCE"),
                                             TypeNetMotifAbsenceProfesseurKORAvant12_0_0{}),
              61);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFRETARD"), TypeNetMotifRetardKORAvant12_0_0{}), 80);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFDESORTIE"), TypeNetMotifDeSortieAmbAvant20_0_0{}), 114);
    Instancier(POV_KORVANE, V({15}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFABSENCERESSOURCE"),
                                             TypeNetMotifAbsenceRessourceKORAvantAMBERON{}),
              61);
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFRETARD"), TypeNetMotifRetardKORAvantAmberon{}), 81);
    Instancier(POV_TEV, V({19}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"MOTIFABSENCERESSOURCE"),
                                             TypeNetMotifAbsenceRessourceTEVAvantAmberon{}),
              67);
}

TEST_F(NetMotifs, OlderGradesFilesKnowTheExampleReasonsByTheirLabels) {
    Instancier(POV_KORVANE, V({15}));
    auto* eleve = Net<TNetMotifAbsenceEleveKORAvantAmberon>(u"MOTIFABSENCEELEVE");
    auto* retard = Net<TNetMotifRetardKORAvantAmberon>(u"MOTIFRETARD");
    ASSERT_NE(eleve, nullptr);
    ASSERT_NE(retard, nullptr);
    struct CasEleve {
        const char16_t* Libelle;
        TypeOrigineCreationMotifAbsenceEleve Origine;
        bool Parents;
    };
    // Case is ignored; blanks are not.
    for (const CasEleve& c : {CasEleve{u"raison familiale", OCMAE_Expl_RaisonFamilliale, true},
                              CasEleve{u"INFIRMERIE", OCMAE_Expl_Infirmerie, false},
                              CasEleve{u" DIVERS", OCMAE_Utilisateur, false}}) {
        TypeNetMotifAbsenceEleveKORAvantAmberon s;
        s.Ident = 5;
        s.Code = QStringLiteral("RF");
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.Couleur = 0x123456;
        s.Dispense = true;
        TypeMotifAbsenceEleve m;
        IPtr<IErreur> e;
        eleve->ConvertirDepuisStockage(&s, &m, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(m.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(m.ADispositionParents, c.Parents);
        EXPECT_EQ(m.Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(m.Code, QStringLiteral("RF"));
        EXPECT_EQ(m.Couleur, 0x123456);
        EXPECT_TRUE(m.Dispense);
    }
    struct CasRetard {
        const char16_t* Libelle;
        TypeOrigineCreationMotifRetard Origine;
        bool Parents;
    };
    for (const CasRetard& c : {CasRetard{u"Divers", TypeOrigineCreationMotifRetard::OCMR_Expl_Divers, true},
                               CasRetard{u"reunion fse", TypeOrigineCreationMotifRetard::OCMR_Expl_ReunionFSE, false},
                               CasRetard{u"Panne", TypeOrigineCreationMotifRetard::OCMR_Utilisateur, false}}) {
        TypeNetMotifRetardKORAvantAmberon s;
        s.Ident = 6;
        s.Libelle = QString::fromUtf16(c.Libelle);
        s.Dispense = true;
        TypeMotifRetard m;
        IPtr<IErreur> e;
        retard->ConvertirDepuisStockage(&s, &m, e, false);
        EXPECT_FALSE(e);
        EXPECT_EQ(m.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(m.ADispositionParents, c.Parents);
        // The exemption the file holds is kept.
        EXPECT_TRUE(m.Dispense);
    }
}

TEST_F(NetMotifs, FilesBefore23DeriveTheParentsAvailabilityFromTheOrigin) {
    Instancier(POV_SN, V({22}));
    auto* eleve = Net<TNetMotifAbsenceEleveAmbAvant23_0_0>(u"MOTIFABSENCEELEVE");
    auto* retard = Net<TNetMotifRetardAmbAvant23_0_0>(u"MOTIFRETARD");
    ASSERT_NE(eleve, nullptr);
    ASSERT_NE(retard, nullptr);
    for (uint8_t o = 0; o <= OCMAE_Expl_StageEntreprise; ++o) {
        TypeNetMotifAbsenceEleveAmbAvant23_0_0 s;
        s.Ident = 1;
        s.OrigineCreation = TypeOrigineCreationMotifAbsenceEleve(o);
        TypeMotifAbsenceEleve m;
        IPtr<IErreur> e;
        eleve->ConvertirDepuisStockage(&s, &m, e, false);
        EXPECT_EQ(m.ADispositionParents, o == 2 || o == 3 || o == 7 || o == 9 || o == 10) << int(o);
    }
    for (uint8_t o = 0; o <= uint8_t(TypeOrigineCreationMotifRetard::OCMR_Expl_SansExcuses); ++o) {
        TypeNetMotifRetardAmbAvant23_0_0 s;
        s.Ident = 1;
        s.OrigineCreation = TypeOrigineCreationMotifRetard(o);
        TypeMotifRetard m;
        IPtr<IErreur> e;
        retard->ConvertirDepuisStockage(&s, &m, e, false);
        EXPECT_EQ(m.ADispositionParents, o == 2 || o == 4 || o == 5) << int(o);
    }
}

TEST_F(NetMotifs, ADeletionConvertsNothing) {
    Instancier(POV_AMBERON, V({23}));
    auto* eleve = Net<TNetMotifAbsenceEleve>(u"MOTIFABSENCEELEVE");
    auto* retard = Net<TNetMotifRetard>(u"MOTIFRETARD");
    ASSERT_NE(eleve, nullptr);
    ASSERT_NE(retard, nullptr);
    TypeMotifAbsenceEleve m;
    m.Ident = 4;
    m.Libelle = QStringLiteral("X");
    TypeNetMotifAbsenceEleve s;
    IPtr<IErreur> e;
    eleve->ConvertirTypeEnNet(m, s, e, 1, GenreConversionSuppression);
    EXPECT_EQ(s.Ident, 0u);
    EXPECT_TRUE(s.Libelle.isEmpty());
    s.Ident = 9;
    TypeMotifAbsenceEleve lu;
    eleve->ConvertirNetEnType(s, lu, e, GenreConversionSuppression);
    EXPECT_EQ(lu.Ident, 0u);
    TypeNetMotifRetard sr;
    sr.Ident = 9;
    sr.Libelle = QStringLiteral("Y");
    TypeMotifRetard r;
    retard->ConvertirNetEnType(sr, r, e, GenreConversionSuppression);
    EXPECT_EQ(r.Ident, 0u);
    EXPECT_TRUE(r.Libelle.isEmpty());
    // Writing and reading back with another kind keeps everything.
    retard->ConvertirNetEnType(sr, r, e, GenreConversionModification);
    EXPECT_EQ(r.Libelle, QStringLiteral("Y"));
}

TEST_F(NetMotifs, OlderTeachersReasonsKeepTheTeachersStatusAndTakeTheBuiltInLabels) {
    struct Cas {
        std::vector<uint8_t> Version;
        uint8_t Statut;
        TypeStatutMotif Professeur;
    };
    const Cas cas[] = {{{11}, 1, TypeStatutMotif::Personnel},
                       {{10}, 7, TypeStatutMotif::SMAucun},
                       {{11}, 2, TypeStatutMotif::Accompagnateur},
                       {{15}, uint8_t(TypeStatutMotif::AbsEleve), TypeStatutMotif::AbsEleve}};
    for (const Cas& c : cas) {
        Instancier(POV_KORVANE, V(c.Version));
        TNetXi* net = Net(u"MOTIFABSENCERESSOURCE");
        ASSERT_NE(net, nullptr);
        TypeMotifAbsenceRessource m;
        m.StatutDEP = depSystemeEducatif;
        IPtr<IErreur> e;
        if (c.Version[0] < 12) {
            TypeNetMotifAbsenceProfesseurKORAvant12_0_0 s;
            s.Ident = 3;
            s.CouleurMotif = 0x0A0B0C;
            s.StatutMotif = c.Statut;
            s.Libelle = QStringLiteral("  evenement FAMILIAL ");
            net->ConvertirDepuisStockage(&s, &m, e, false);
        } else {
            TypeNetMotifAbsenceRessourceKORAvantAMBERON s;
            s.Ident = 3;
            s.CouleurMotif = 0x0A0B0C;
            s.StatutMotif = TypeStatutMotif(c.Statut);
            s.Libelle = QStringLiteral("  evenement FAMILIAL ");
            net->ConvertirDepuisStockage(&s, &m, e, false);
        }
        EXPECT_FALSE(e);
        EXPECT_EQ(m.OrigineCreation, OCMAR_Pre_EvenementFamilial);
        EXPECT_EQ(m.Libelle, QStringLiteral("Evènement familial"));
        EXPECT_EQ(m.CouleurMotif, 0x0A0B0C);
        EXPECT_EQ(m.StatutDEP, depAucun);
        EXPECT_EQ(m.StatutMotif[0], c.Professeur) << int(c.Statut);
        for (int g = 1; g < 5; ++g)
            EXPECT_EQ(m.StatutMotif[g], TypeStatutMotif::SMAucun);
    }
    // Any other label stays the user's own, as it was read.
    TypeNetMotifAbsenceRessourceKORAvantAMBERON s;
    s.Ident = 4;
    s.Libelle = QStringLiteral("Grève");
    TypeMotifAbsenceRessource m;
    IPtr<IErreur> e;
    Net(u"MOTIFABSENCERESSOURCE")->ConvertirDepuisStockage(&s, &m, e, false);
    EXPECT_EQ(m.OrigineCreation, OCMAR_Utilisateur);
    EXPECT_EQ(m.Libelle, QStringLiteral("Grève"));
}

TEST_F(NetMotifs, TheExampleStudentReasonsAreMadeInAnEmptyTableOnly) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxMotifAbsenceEleve>(&FBase));
    gestionnaire->CreerArticlesInitiaux(0);
    ASSERT_EQ(MotifsEleve().NombreArticles(), 18u);
    struct Cas {
        const char16_t* Libelle;
        const char16_t* Code;
        TypeOrigineCreationMotifAbsenceEleve Origine;
        TColor Couleur;
        bool Sante, Recevable, Hors, Parents;
    };
    const Cas cas[] = {
        {u"INFIRMERIE", u"99", OCMAE_Expl_Infirmerie, 0xFFFF00, true, true, false, false},
        {u"MALADIE AVEC CERTIFICAT", u"MA", OCMAE_Expl_MaladieAvecCertificat, 0xFF00FF, true, true, true, true},
        {u"CONVOCATION ADMINISTRATIV", u"CA", OCMAE_Expl_ConvocationAdministrative, 0x0000FF, false, true, false,
         false},
        {u"RAISON FAMILIALE", u"RF", OCMAE_Expl_RaisonFamilliale, 0x008000, false, true, true, true},
        {u"REUNION (AUTRE)", u"RE", OCMAE_Expl_ReunionAutre, 0xFFFF00, false, true, true, false},
        {u"REUNION FSE", u"RF", OCMAE_Expl_ReunionFSE, 0xFF0000, false, true, false, false},
        {u"SANS EXCUSES", u"SE", OCMAE_Expl_SansExcuses, 0x00FFFF, false, false, true, false},
        {u"STAGE EN ENTREPRISE", u"ST", OCMAE_Expl_StageEntreprise, 0x0000FF, false, true, true, false},
    };
    for (const Cas& c : cas) {
        const uint32_t n = MotifsEleve().GetNumeroParLibelle(QString::fromUtf16(c.Libelle));
        ASSERT_NE(n, 0u) << QString::fromUtf16(c.Libelle).toStdString();
        const TypeMotifAbsenceEleve* m = MotifsEleve().Contenu(n);
        EXPECT_EQ(m->Code, QString::fromUtf16(c.Code));
        EXPECT_EQ(m->OrigineCreation, c.Origine);
        EXPECT_EQ(m->Couleur, c.Couleur);
        EXPECT_EQ(m->Sante, c.Sante);
        EXPECT_EQ(m->Recevable, c.Recevable);
        EXPECT_EQ(m->HorsEtablissement, c.Hors);
        EXPECT_EQ(m->ADispositionParents, c.Parents);
        EXPECT_FALSE(m->Dispense);
    }
    // A table that held reasons before gets none, even with some missing.
    MotifsEleve().Supprimer(MotifsEleve().GetNumeroParLibelle(QStringLiteral("DIVERS")));
    gestionnaire->CreerArticlesInitiaux(MotifsEleve().NombreArticles());
    EXPECT_EQ(MotifsEleve().NombreArticles(), 17u);
}

TEST_F(NetMotifs, TheExampleLatenessReasonsAreMadeInAnEmptyTableOnly) {
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(Creer<TGestionnaireArticlesInitiauxMotifRetard>(&FBase));
    gestionnaire->CreerArticlesInitiaux(0);
    ASSERT_EQ(MotifsRetard().NombreArticles(), 13u);
    for (uint32_t n : MotifsRetard().Numeros()) {
        const TypeMotifRetard* m = MotifsRetard().Contenu(n);
        const auto o = uint8_t(m->OrigineCreation);
        ASSERT_GE(o, 1);
        // Each label is the one older files are known by for that origin.
        EXPECT_EQ(TXiMotifRetard::OrigineCreationDeLibelle(m->Libelle), m->OrigineCreation);
        EXPECT_EQ(m->ADispositionParents, o == 2 || o == 4 || o == 5) << int(o);
    }
    const uint32_t reveil = MotifsRetard().GetNumeroParLibelle(QStringLiteral("PROBLEME DE REVEIL"));
    ASSERT_NE(reveil, 0u);
    EXPECT_EQ(MotifsRetard().Contenu(reveil)->Code, QStringLiteral("PR"));
    EXPECT_EQ(MotifsRetard().Contenu(reveil)->Couleur, 0xFF0000);
    const uint32_t sans = MotifsRetard().GetNumeroParLibelle(QStringLiteral("SANS EXCUSES"));
    ASSERT_NE(sans, 0u);
    EXPECT_EQ(MotifsRetard().Contenu(sans)->Couleur, 0xFFFF00);

    gestionnaire->CreerArticlesInitiaux(MotifsRetard().NombreArticles());
    EXPECT_EQ(MotifsRetard().NombreArticles(), 13u);
}

TEST_F(NetMotifs, TheBuiltInResourceReasonsAreKeptByTheTable) {
    // A user's reason bearing a built-in label, in another case.
    TypeMotifAbsenceRessource propre;
    MotifsRessource().InitialiserArticle(propre);
    propre.Libelle = QStringLiteral("MALADIE");
    const uint32_t maladie = MotifsRessource().Creer(propre);

    IPtr<IGestionnaireArticlesInitiaux> gestionnaire(
        Creer<TGestionnaireArticlesInitiauxMotifAbsenceRessource>(&FBase));
    // Nothing may be made: only the user's reason is kept, under its origin.
    gestionnaire->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(MotifsRessource().NombreArticles(), 1u);
    EXPECT_EQ(MotifsRessource().GetMotifStandard(OCMAR_Pre_Maladie), maladie);
    EXPECT_EQ(MotifsRessource().GetMotifStandard(OCMAR_Pre_Stage), 0u);

    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(MotifsRessource().NombreArticles(), 15u);
    EXPECT_EQ(MotifsRessource().GetMotifStandard(OCMAR_Pre_Maladie), maladie);
    // The user's reason is found by its label and keeps its own origin.
    EXPECT_EQ(MotifsRessource().Contenu(maladie)->OrigineCreation, OCMAR_Utilisateur);
    const uint32_t stage = MotifsRessource().GetMotifStandard(OCMAR_Pre_Stage);
    ASSERT_NE(stage, 0u);
    const TypeMotifAbsenceRessource* s = MotifsRessource().Contenu(stage);
    EXPECT_EQ(s->Libelle, QStringLiteral("Stage"));
    EXPECT_EQ(s->OrigineCreation, OCMAR_Pre_Stage);
    EXPECT_EQ(s->CouleurMotif, 0xFF00FF);
    const TypeStatutMotif statuts[] = {TypeStatutMotif::SMAucun, TypeStatutMotif::AbsEleve, TypeStatutMotif::AbsEleve,
                                       TypeStatutMotif::AbsEleve, TypeStatutMotif::SMAucun};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(s->StatutMotif[g], statuts[g]) << g;
    const uint32_t syndicat = MotifsRessource().GetMotifStandard(OCMAR_Pre_Syndicat);
    ASSERT_NE(syndicat, 0u);
    EXPECT_EQ(MotifsRessource().Contenu(syndicat)->StatutMotif[0], TypeStatutMotif::Administratif);
    EXPECT_EQ(MotifsRessource().Contenu(syndicat)->CouleurMotif, 0x808040);

    // A second run finds them all again.
    gestionnaire->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(MotifsRessource().NombreArticles(), 15u);
    EXPECT_EQ(MotifsRessource().GetMotifStandard(OCMAR_Pre_Stage), stage);
}

TEST_F(NetMotifs, TheBuiltInReasonOfEachOrigin) {
    EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(0), QString());
    EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(16), QString());
    EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(9), QStringLiteral("Fonctions électives"));
    const TypeMotifAbsenceRessource aucun = TMotifsAbsenceParDefaut::GetArticlePreExistant(MotifsRessource(), 0);
    EXPECT_TRUE(aucun.Libelle.isEmpty());
    EXPECT_EQ(aucun.CouleurMotif, 0xFFFFFF);
    for (TypeStatutMotif st : aucun.StatutMotif)
        EXPECT_EQ(st, TypeStatutMotif::SMAucun);
    const TypeMotifAbsenceRessource culture = TMotifsAbsenceParDefaut::GetArticlePreExistant(MotifsRessource(), 13);
    EXPECT_EQ(culture.Libelle, QStringLiteral("Activité culturelle"));
    EXPECT_EQ(culture.CouleurMotif, 0xF0CAA6);
    EXPECT_EQ(culture.StatutMotif[0], TypeStatutMotif::Accompagnateur);
    EXPECT_EQ(culture.StatutMotif[3], TypeStatutMotif::AbsEleve);
    EXPECT_EQ(culture.StatutMotif[4], TypeStatutMotif::SMAucun);
}

} // namespace
} // namespace vsm
