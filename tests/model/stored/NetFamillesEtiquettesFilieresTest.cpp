// The stored forms of the families, the generic families, the course labels
// and the streams: the layouts of each file, the families of older files
// (kinds renumbered, names made unique), the course labels of the oldest
// grades files, the renaming of built-in streams as they are read, and the
// built-in course labels and streams of a new base.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/settings/PaysDistribution.h"
#include "model/stored/NetTableAmb_EtiquetteCours.h"
#include "model/stored/NetTableAmb_Famille.h"
#include "model/stored/NetTableAmb_Filiere.h"
#include "model/tables/TableAmb_EtiquetteCours.h"
#include "model/tables/TableAmb_Famille.h"
#include "model/tables/TableAmb_Filiere.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetFamillesEtiquettesFilieres : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiFamille& Familles() { return FBase.Xi<TXiFamille>(); }
    TXiEtiquetteCours& Etiquettes() { return FBase.Xi<TXiEtiquetteCours>(); }
    TXiFiliere& Filieres() { return FBase.Xi<TXiFiliere>(); }

    static QString Libelle(const TypeEtiquetteCours& AEtiquette, TypeGenreRessource AGenre) {
        return AEtiquette.Libelles[std::size_t(AGenre)];
    }
};

TEST_F(NetFamillesEtiquettesFilieres, TheLayoutsOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Famille;  // "" not stored, "c" current, else the older layout
        const char* Generique;
        const char* Etiquette;
        const char* Filiere;
    };
    const Cas cas[] = {
        {POV_TEV, {13}, "TEV", "", "", ""},
        {POV_TEV, {14, 0, 0, 0}, "TEV", "", "c", ""},
        {POV_TEV, {20, 0, 0, 0}, "c", "c", "c", "c"},
        {POV_KORVANE, {9}, "KOR", "KOR", "", "KOR"},
        {POV_KORVANE, {11}, "KOR", "KOR", "old", "KOR"},
        {POV_KORVANE, {12}, "KOR", "KOR", "c", "KOR"},
        {POV_KORVANE, {20, 0, 0, 0}, "c", "c", "c", "c"},
        {POV_AMBERON, {19}, "", "", "", ""},
        {POV_SN, {3}, "c", "c", "c", "c"},
    };
    for (const Cas& c : cas) {
        Instancier(POV_NONASSIGNE, V({1}));
        Instancier(c.Produit, V(c.Version));
        const std::string quoi = std::to_string(c.Produit) + " " + std::to_string(c.Version[0]);
        auto forme = [](TNetXi* ANet, const std::string& AAttendue, bool ACourante, bool AAncienne) {
            if (AAttendue.empty())
                return ANet == nullptr;
            return AAttendue == "c" ? ACourante : AAncienne;
        };
        TNetXi* f = Net(u"FAMILLE");
        EXPECT_TRUE(forme(f, c.Famille, dynamic_cast<TNetFamille*>(f),
                          std::string(c.Famille) == "TEV" ? dynamic_cast<TNetFamilleTEVAvantAmberon*>(f) != nullptr
                                                          : dynamic_cast<TNetFamilleKORAvantAmberon*>(f) != nullptr))
            << quoi;
        TNetXi* g = Net(u"FAMILLEGENERIQUE");
        EXPECT_TRUE(forme(g, c.Generique, dynamic_cast<TNetFamilleGenerique*>(g),
                          dynamic_cast<TNetFamilleGeneriqueKORAvantAmberon*>(g)))
            << quoi;
        TNetXi* e = Net(u"ETIQUETTECOURS");
        EXPECT_TRUE(forme(e, c.Etiquette, dynamic_cast<TNetEtiquetteCours*>(e),
                          dynamic_cast<TNetEtiquetteCoursAvantAmberon*>(e)))
            << quoi;
        TNetXi* s = Net(u"FILIERE");
        EXPECT_TRUE(forme(s, c.Filiere, dynamic_cast<TNetFiliere*>(s), dynamic_cast<TNetFiliereKORAvantAmberon*>(s)))
            << quoi;
    }
}

// Fixed-size older layouts, with their labels filled to the full length.
TEST_F(NetFamillesEtiquettesFilieres, OlderLayoutsTakeTheirFixedSizeInTheFile) {
    using essai::TailleEnregistrementNet;
    Instancier(POV_TEV, V({13}));
    auto* tev = Net<TNetFamilleTEVAvantAmberon>(u"FAMILLE");
    ASSERT_NE(tev, nullptr);
    TypeNetFamilleTEVAvantAmberon ft;
    ft.Nom = QString(40, QChar(u'x'));
    EXPECT_EQ(TailleEnregistrementNet(*tev, ft), 67);

    Instancier(POV_KORVANE, V({11}));
    auto* kor = Net<TNetFamilleKORAvantAmberon>(u"FAMILLE");
    auto* generique = Net<TNetFamilleGeneriqueKORAvantAmberon>(u"FAMILLEGENERIQUE");
    auto* etiquette = Net<TNetEtiquetteCoursAvantAmberon>(u"ETIQUETTECOURS");
    auto* filiere = Net<TNetFiliereKORAvantAmberon>(u"FILIERE");
    ASSERT_TRUE(kor && generique && etiquette && filiere);
    EXPECT_EQ(TailleEnregistrementNet(*kor, TypeNetFamilleKORAvantAmberon()), 39);
    EXPECT_EQ(TailleEnregistrementNet(*generique, TypeNetFamilleGeneriqueKORAvantAmberon()), 111);
    TypeNetEtiquetteCoursAvantAmberon e;
    e.Libelle = QStringLiteral("Cours annulé");
    EXPECT_EQ(TailleEnregistrementNet(*etiquette, e), 92);
    EXPECT_EQ(TailleEnregistrementNet(*filiere, TypeNetFiliereKORAvantAmberon()), 330);
}

TEST_F(NetFamillesEtiquettesFilieres, OlderFamiliesHaveOneKindRenumbered) {
    struct Cas {
        uint8_t Stocke;
        TypeGenreFamille Tev, Kor;
    };
    const Cas cas[] = {{0, FAM_Aucun, FAM_Aucun},      {1, FAM_Matiere, FAM_Professeur}, {2, FAM_Professeur, FAM_Classe},
                       {3, FAM_Groupe, FAM_Eleve},     {4, FAM_Classe, FAM_Matiere},     {5, FAM_Salle, FAM_Groupe},
                       {6, FAM_Cours, FAM_Aucun},      {7, FAM_Eleve, FAM_Aucun},        {200, FAM_Aucun, FAM_Aucun}};
    for (const Cas& c : cas) {
        EXPECT_EQ(GenresFamilleTEVAvantAmberon(c.Stocke), 1u << c.Tev) << int(c.Stocke);
        EXPECT_EQ(GenresFamilleKORAvantAmberon(c.Stocke), 1u << c.Kor) << int(c.Stocke);
    }
}

TEST_F(NetFamillesEtiquettesFilieres, OlderFamiliesOfOneNameAreMadeUnique) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetFamilleTEVAvantAmberon>(u"FAMILLE");
    ASSERT_NE(net, nullptr);
    QStringList noms;
    for (uint32_t ident = 1; ident <= 3; ++ident) {
        TypeNetFamilleTEVAvantAmberon s;
        s.Ident = ident;
        s.Nom = QStringLiteral("Sciences");
        s.GenreFamille = 4;
        TypeFamille d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.GenresFamille, 1u << FAM_Classe);
        noms << d.Nom;
        Familles().Creer(d);
    }
    EXPECT_EQ(noms, (QStringList{QStringLiteral("Sciences"), QStringLiteral("Sciences_1"),
                                 QStringLiteral("Sciences_1_2")}));
}

TEST_F(NetFamillesEtiquettesFilieres, CourseLabelsOfTheOldestGradesFiles) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetEtiquetteCoursAvantAmberon>(u"ETIQUETTECOURS");
    ASSERT_NE(net, nullptr);
    auto* suppressions = ConvertisseurNomme<TConvertisseurEtiquetteCoursAvantAmberon>(
        FNetBase->Convertisseurs(), QString::fromUtf16(NomConvertisseurEtiquettesCoursAvantAmberon));
    ASSERT_NE(suppressions, nullptr);

    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationEtiquetteCours Origine;
        const char16_t* Raison;
        const char16_t* Professeurs;
        const char16_t* Code;
        const char16_t* Groupes;
    };
    const Cas cas[] = {
        // Found in the old table: the built-in texts, groups keep the old label.
        {u"Déplacé", OCEC_Pre_Deplace, u"Déplacement de séance", u"Cours déplacé", u"DP", u"Déplacé"},
        // A built-in reason in capitals.
        {u"ANNULATION DE SÉANCE", OCEC_Pre_Annule, u"Annulation de séance", u"Cours annulé", u"CA",
         u"ANNULATION DE SÉANCE"},
        // Not the old table's exact text, nor a reason: the user's, with its code.
        {u"absence", OCEC_Utilisateur, u"absence", u"absence", u"zz", u"absence"},
        {u"Sortie", OCEC_Utilisateur, u"Sortie", u"Sortie", u"zz", u"Sortie"},
    };
    for (const Cas& c : cas) {
        TypeNetEtiquetteCoursAvantAmberon s;
        s.Ident = 5;
        s.Code = QStringLiteral("zz");
        s.Libelle = QString::fromUtf16(c.Libelle);
        TypeEtiquetteCours d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        const std::string quoi = QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(d.OrigineCreation, c.Origine) << quoi;
        EXPECT_EQ(d.Raison, QString::fromUtf16(c.Raison)) << quoi;
        EXPECT_EQ(Libelle(d, TypeGenreRessource::Professeur), QString::fromUtf16(c.Professeurs)) << quoi;
        EXPECT_EQ(Libelle(d, TypeGenreRessource::Salle), QString::fromUtf16(c.Professeurs)) << quoi;
        EXPECT_EQ(d.Code, QString::fromUtf16(c.Code)) << quoi;
        EXPECT_EQ(Libelle(d, TypeGenreRessource::Groupe), QString::fromUtf16(c.Groupes)) << quoi;
        EXPECT_EQ(Libelle(d, TypeGenreRessource::PartieDivision), QString::fromUtf16(c.Groupes)) << quoi;
    }

    // "Absence" is read as it is, then deleted once the base is read.
    TypeEtiquetteCours d;
    Etiquettes().InitialiserArticle(d);
    d.Raison = QStringLiteral("Absence");
    const uint32_t absence = Etiquettes().Creer(d);
    TypeNetEtiquetteCoursAvantAmberon s;
    s.Ident = Etiquettes().IdentDeNumero(absence);
    s.Libelle = QStringLiteral("Absence");
    s.Code = QStringLiteral("AB");
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.OrigineCreation, OCEC_Utilisateur);
    EXPECT_EQ(d.Raison, QStringLiteral("Absence"));
    EXPECT_TRUE(d.Code.isEmpty());
    TypeEtiquetteCours autre;
    Etiquettes().InitialiserArticle(autre);
    autre.Raison = QStringLiteral("Sortie");
    const uint32_t sortie = Etiquettes().Creer(autre);
    suppressions->Ajouter(999);  // an ident without article is skipped
    EXPECT_FALSE(FNetBase->Convertisseurs()->TraiterPostLecture());
    EXPECT_FALSE(Etiquettes().ExisteArticle(absence));
    EXPECT_TRUE(Etiquettes().ExisteArticle(sortie));
}

TEST_F(NetFamillesEtiquettesFilieres, OldCourseLabelsInItalianBases) {
    TPaysDeDistributionTemporaire pays(IBP_ITALIE);
    EXPECT_EQ(OrigineAncienLibelleEtiquetteCours(QStringLiteral("Assenza")), int32_t(OCEC_Utilisateur));
    EXPECT_EQ(OrigineAncienLibelleEtiquetteCours(QStringLiteral("Spostata")), int32_t(OCEC_Pre_Deplace));
    EXPECT_EQ(OrigineAncienLibelleEtiquetteCours(QStringLiteral("Permanence")), int32_t(OCEC_Pre_Permanence));
    EXPECT_EQ(OrigineAncienLibelleEtiquetteCours(QStringLiteral("Absence")), -1);
}

TEST_F(NetFamillesEtiquettesFilieres, TheBuiltInCourseLabels) {
    // A user's label with the reason of origin 11, another with origin 6's
    // reason edited away.
    TypeEtiquetteCours u;
    Etiquettes().InitialiserArticle(u);
    u.Raison = QStringLiteral("Permanence");
    const uint32_t permanence = Etiquettes().Creer(u);

    IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(&FBase));
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Etiquettes().NombreArticles(), 1u);

    g->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Etiquettes().NombreArticles(), 17u);
    EXPECT_EQ(Etiquettes().Contenu(permanence)->OrigineCreation, OCEC_Utilisateur);
    EXPECT_EQ(Etiquettes().GetNumeroParOrigine(OCEC_Pre_Permanence), 0u);
    for (uint32_t o = 1; o <= 17; ++o) {
        if (o == OCEC_Pre_Permanence)
            continue;
        const uint32_t n = Etiquettes().GetNumeroParOrigine(o);
        ASSERT_NE(n, 0u) << o;
        EXPECT_TRUE(Etiquettes().EstProtege(n));
        const TypeEtiquetteCours* e = Etiquettes().Contenu(n);
        const TEtiquetteCoursPredefinie& p = EtiquetteCoursPredefinie(o);
        EXPECT_EQ(e->Raison, QString::fromUtf16(p.Raison));
        EXPECT_EQ(Libelle(*e, TypeGenreRessource::Classe), QString::fromUtf16(p.Classes));
        EXPECT_EQ(e->Code, QString::fromUtf16(p.Code));
        EXPECT_TRUE(Libelle(*e, TypeGenreRessource::Groupe).isEmpty());
    }
    const uint32_t annule = Etiquettes().GetNumeroParOrigine(OCEC_Pre_Annule);
    EXPECT_EQ(Libelle(*Etiquettes().Contenu(annule), TypeGenreRessource::Professeur), QStringLiteral("Cours annulé"));

    // The user edits a built-in reason and caption: the reason comes back.
    TypeEtiquetteCours a;
    Etiquettes().LireArticle(annule, a);
    a.Raison = QStringLiteral("Annulé");
    a.Code = QStringLiteral("XX");
    Etiquettes().Modifier(annule, a);
    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Etiquettes().NombreArticles(), 17u);
    EXPECT_EQ(Etiquettes().Contenu(annule)->Raison, QStringLiteral("Annulation de séance"));
    EXPECT_EQ(Etiquettes().Contenu(annule)->Code, QStringLiteral("XX"));
}

TEST_F(NetFamillesEtiquettesFilieres, BuiltInStreamsWhoseLabelChangedAreRenamedAsTheyAreRead) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    TNetXi* net = Net(u"FILIERE");
    ASSERT_NE(dynamic_cast<TNetFiliere*>(net), nullptr);
    EXPECT_EQ(net->NombreActionsPostLecture(), 1);
    auto creer = [this](TypeOrigineCreationFiliere AOrigine, const QString& ALibelle) {
        TypeFiliere f;
        Filieres().InitialiserArticle(f);
        f.OrigineCreation = AOrigine;
        f.Genre = TXiFiliere::GenreFiliereDOrigine(AOrigine);
        f.LibelleCourt = ALibelle;
        f.LibelleLong = ALibelle;
        return Filieres().IdentDeNumero(Filieres().Creer(f));
    };
    const uint32_t stt = creer(OCF_Pre_Lycee_1ereSTD2A, QStringLiteral("1ère STT"));
    const uint32_t bac = creer(OCF_Pre_Pro_1ereProBacProduction, QStringLiteral("1ère pro (BAC PRO en 2 ans)"));

    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);
    net->Serialiser(formatter.get(), &TFSComplet);
    Filieres().Vider();
    flux.SetPosition(0);
    net->Deserialiser(formatter.get(), &TFSComplet);

    const TypeFiliere* renommee = Filieres().Contenu(Filieres().NumeroDIdent(stt));
    ASSERT_NE(renommee, nullptr);
    EXPECT_EQ(renommee->LibelleCourt, QStringLiteral("1ère STD2A"));
    EXPECT_EQ(renommee->LibelleLong, QStringLiteral("1ère STD2A"));
    const TypeFiliere* gardee = Filieres().Contenu(Filieres().NumeroDIdent(bac));
    ASSERT_NE(gardee, nullptr);
    EXPECT_EQ(gardee->LibelleCourt, QStringLiteral("1ère pro (BAC PRO en 2 ans)"));
}

TEST_F(NetFamillesEtiquettesFilieres, OlderGradesFilesKnowBuiltInStreamsByTheirFormerLabel) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetFiliereKORAvantAmberon>(u"FILIERE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        const char16_t* Libelle;
        TypeOrigineCreationFiliere Origine;
    };
    for (const Cas& c : {Cas{u"  terminale sti ", OCF_Pre_Lycee_TerSTI2D}, Cas{u"6ème", OCF_Pre_College_6eme},
                         Cas{u"Terminale STI2D", OCF_Utilisateur}, Cas{u"Prépa", OCF_Utilisateur}}) {
        TypeNetFiliereKORAvantAmberon s;
        s.Genre = Lycee;
        s.LibelleCourt = QString::fromUtf16(c.Libelle);
        s.LibelleLong = QStringLiteral("long");
        s.Visible = true;
        TypeFiliere d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.OrigineCreation, c.Origine) << QString::fromUtf16(c.Libelle).toStdString();
        EXPECT_EQ(d.LibelleCourt, QString::fromUtf16(c.Libelle));
        EXPECT_EQ(d.LibelleLong, QStringLiteral("long"));
        EXPECT_TRUE(d.Visible);
    }
}

TEST_F(NetFamillesEtiquettesFilieres, TheFortyBuiltInStreams) {
    TypeFiliere f;
    Filieres().InitialiserArticle(f);
    f.Genre = College;
    f.LibelleCourt = QStringLiteral("5ème");
    f.LibelleLong = QStringLiteral("Cinquième");
    const uint32_t cinquieme = Filieres().Creer(f);

    IPtr<IGestionnaireArticlesInitiaux> g(Creer<TGestionnaireArticlesInitiauxFiliere>(&FBase));
    g->DeclarerArticlesParDefaut(true);
    EXPECT_EQ(Filieres().NombreArticles(), 1u);
    EXPECT_EQ(Filieres().Contenu(cinquieme)->OrigineCreation, OCF_Utilisateur);

    g->DeclarerArticlesParDefaut(false);
    ASSERT_EQ(Filieres().NombreArticles(), 40u);
    EXPECT_EQ(Filieres().Contenu(cinquieme)->OrigineCreation, OCF_Pre_College_5eme);
    EXPECT_EQ(Filieres().Contenu(cinquieme)->LibelleLong, QStringLiteral("Cinquième"));
    uint32_t precedente = 0;
    for (uint32_t o = 1; o <= 40; ++o) {
        const auto origine = TypeOrigineCreationFiliere(o);
        const uint32_t n = Filieres().GetNumeroFiliereDOrigine(origine);
        ASSERT_NE(n, 0u) << o;
        EXPECT_EQ(Filieres().Contenu(n)->Genre, TXiFiliere::GenreFiliereDOrigine(origine));
        if (n == cinquieme)
            continue;
        EXPECT_EQ(Filieres().Contenu(n)->LibelleCourt, TXiFiliere::LibelleFiliereDOrigine(origine));
        EXPECT_TRUE(Filieres().Contenu(n)->LibelleLong.isEmpty());
        // Made in origin order.
        EXPECT_GT(n, precedente);
        precedente = n;
    }
    g->DeclarerArticlesParDefaut(false);
    EXPECT_EQ(Filieres().NombreArticles(), 40u);
}

} // namespace
} // namespace vsm
