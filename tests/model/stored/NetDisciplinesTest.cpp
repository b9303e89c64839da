// Stored forms of disciplines, ministry divisions and availabilities: the
// oldest layout of the disciplines, the contract a division needs only when
// written, and availabilities found in the table of their kind.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_DivisionGEP.h"
#include "model/stored/NetTableAmb_DocumentJoint.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_Disponibilite.h"
#include "model/tables/TableAmb_DisponibiliteRencontre.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "model/tables/TableAmb_Professeur.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetDisciplines : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetDisciplines, AGradesFileOfVersion9HoldsDisciplinesUnderTheirOldCode) {
    Instancier(POV_KORVANE, V({8}));
    EXPECT_EQ(Net(u"DISCIPLINE"), nullptr);
    Instancier(POV_KORVANE, V({9, 0, 0, 0}));
    auto* net = dynamic_cast<TNetDisciplineKORAvant12_0_0*>(Net(u"DISCIPLINE"));
    ASSERT_NE(net, nullptr);
    TypeNetDisciplineKORAvant12_0_0 s;
    s.Ident = 4;
    s.Code = QStringLiteral("L0202");
    s.Libelle = QStringLiteral("ANGLAIS");
    TypeDiscipline d;
    d.NumeroDisciplineGEP = 9;
    IPtr<IErreur> e;
    net->ConvertirDepuisStockage(&s, &d, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.Nom, QStringLiteral("L0202"));
    EXPECT_EQ(d.Libelle, QStringLiteral("ANGLAIS"));
    EXPECT_EQ(d.NumeroDisciplineGEP, 0u);

    Instancier(POV_AMBERON, V({19}));
    EXPECT_EQ(Net(u"DISCIPLINE"), nullptr);
    Instancier(POV_KORVANE, V({19}));
    EXPECT_NE(dynamic_cast<TNetDisciplineAmbAvant2000*>(Net(u"DISCIPLINE")), nullptr);
}

TEST_F(NetDisciplines, ADivisionWithoutContractIsReadButNotWritten) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = dynamic_cast<TNetDivisionGEP*>(Net(u"DIVISIONGEP"));
    ASSERT_NE(net, nullptr);
    // A class brings the base establishment it belongs to.
    TypeClasse classe;
    FBase.Xi<TXiClasse>().LireArticle(FArticles.Classe(QStringLiteral("3A")), classe);
    const uint32_t etablissement = classe.NumeroEtablissementBase;
    auto& etablissements = FBase.Xi<TXiEtablissementBase>();

    TypeNetDivisionGEP s;
    s.Nom = QStringLiteral("3A");
    s.IdentEtablissementBase = etablissements.IdentDeNumero(etablissement);
    TypeDivisionGEP d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.NumeroContrat, 0u);
    EXPECT_EQ(d.NumeroEtablissementBase, etablissement);

    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiContrat - Numero = 0")});
}

TEST_F(NetDisciplines, AnAvailabilityIsFoundInTheTableOfItsKind) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    TNetXi* net = Net(u"DISPONIBILITE");
    auto* dispos = dynamic_cast<TNetDisponibilite*>(net);
    ASSERT_NE(dispos, nullptr);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t classe = FArticles.Classe(QStringLiteral("4B"));

    struct Cas {
        TypeGenreArticleDispo Genre;
        uint32_t Numero;
        uint32_t Ident;
    };
    const Cas cas[] = {{GA_Professeur, professeur, FBase.Xi<TXiProfesseur>().IdentDeNumero(professeur)},
                       {GA_Classe, classe, FBase.Xi<TXiClasse>().IdentDeNumero(classe)}};
    for (const Cas& c : cas) {
        TypeDisponibilite d;
        d.GenreArticle = c.Genre;
        d.NumeroArticle = c.Numero;
        d.GenreDisponibilite = GD_IndisponibiliteDure;
        TypeNetDisponibilite s;
        IPtr<IErreur> e;
        dispos->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
        EXPECT_FALSE(e);
        EXPECT_EQ(s.IdentArticle, c.Ident);
        TypeDisponibilite lu;
        dispos->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        EXPECT_EQ(lu.NumeroArticle, c.Numero);
        EXPECT_EQ(lu.GenreDisponibilite, GD_IndisponibiliteDure);
    }

    // A kind beyond the courses names nothing, both ways.
    TypeNetDisponibilite s;
    s.GenreArticle = TypeGenreArticleDispo(4);
    s.IdentArticle = 1;
    TypeDisponibilite lu;
    IPtr<IErreur> e;
    dispos->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.NumeroArticle, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("ArticleDispo référencé inexistant")});
    TypeDisponibilite d;
    d.GenreArticle = TypeGenreArticleDispo(4);
    d.NumeroArticle = professeur;
    e = nullptr;
    dispos->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentArticle, 0u);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("ArticleDispo référencé inexistant")});
}

TEST_F(NetDisciplines, AMeetingUnavailabilityWithoutKindNamesNothing) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = dynamic_cast<TNetDisponibiliteRencontre*>(Net(u"DISPONIBILITERENCONTRE"));
    ASSERT_NE(net, nullptr);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    TypeNetDisponibiliteRencontre s;
    s.GenreElement = GR_Professeur;
    s.IdentElement = FBase.Xi<TXiProfesseur>().IdentDeNumero(professeur);
    s.Indisponibilites.Elements[3] = 0xF0F0F0F0u;
    TypeDisponibiliteRencontre d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroElement, professeur);
    EXPECT_EQ(d.Indisponibilites.Elements[3], 0xF0F0F0F0u);
    // Only the missing session is said.
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiSessionRencontre - IDENT = 0")});

    s.GenreElement = GR_Aucun;
    e = nullptr;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.NumeroElement, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("ElementDuGenreRencontre référencé inexistante")));
}


// Attached documents keep their link's nature in 16 bits and name their stored
// file by its ident; grades files before 12 laid the link flat.
class NetDocumentsJoints : public NetDisciplines {
protected:
    NetDocumentsJoints() {
        TypeFichierExterne f;
        FBase.Xi<TXiFichierExterne>().InitialiserArticle(f);
        f.CheminRelatif = QStringLiteral("docs/plan.pdf");
        FFichier = FBase.Xi<TXiFichierExterne>().Creer(f);
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
    }
    uint32_t FFichier = 0;
    uint32_t FProfesseur = 0;
};

TEST_F(NetDocumentsJoints, ATeachersDocumentGoesThroughTheFileAndBack) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetDocumentJoint>(u"DOCUMENTJOINT");
    ASSERT_NE(net, nullptr);
    TypeDocumentJoint d;
    d.NumeroProfesseur = FProfesseur;
    d.LienExterne.NatureDocument = DJ_Fichier;
    d.LienExterne.LibellePublie = QStringLiteral("Plan du cours");
    d.LienExterne.AdressePhysique = QStringLiteral("plan.pdf");
    d.LienExterne.NumeroFichierExterne = FFichier;
    TypeNetDocumentJoint s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.LienExterne.NatureDocument, 1u);
    EXPECT_EQ(s.LienExterne.IdentFichierExterne, Ident<TXiFichierExterne>(FFichier));
    EXPECT_EQ(s.IdentProfesseur, Ident<TXiProfesseur>(FProfesseur));

    TypeDocumentJoint lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.LienExterne.NatureDocument, DJ_Fichier);
    EXPECT_EQ(lu.LienExterne.LibellePublie, d.LienExterne.LibellePublie);
    EXPECT_EQ(lu.LienExterne.AdressePhysique, d.LienExterne.AdressePhysique);
    EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, FFichier);
    EXPECT_EQ(lu.NumeroProfesseur, FProfesseur);

    // No stored file is no fault; a stored file that is gone is.
    s.LienExterne.IdentFichierExterne = 0;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, 0u);
    s.LienExterne.IdentFichierExterne = 999;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, 0u);
    EXPECT_EQ(Messages(e).size(), 1);
}

TEST_F(NetDocumentsJoints, AnEstablishmentDocumentIsStoredFromItsThreshold) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Present;
    };
    const Cas cas[] = {{POV_KORVANE, {11}, false}, {POV_KORVANE, {12, 0, 0, 0}, true}, {POV_AMBERON, {19}, false},
                       {POV_TEV, {20, 0, 0, 0}, true}};
    for (const Cas& c : cas) {
        Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(Net<TNetDocJointEtablissement>(u"DOCJOINTETABLISSEMENT") != nullptr, c.Present)
            << int(c.Produit) << " " << int(c.Version[0]);
    }

    auto* net = Net<TNetDocJointEtablissement>(u"DOCJOINTETABLISSEMENT");
    TypeNetDocJointEtablissement s;
    s.LienExterne.NatureDocument = 0;
    s.LienExterne.LibellePublie = QStringLiteral("Règlement");
    s.LienExterne.AdressePhysique = QStringLiteral("https://college.fr/reglement");
    TypeDocJointEtablissement d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_TRUE(d.LienExterne.EstUneURL());
    EXPECT_EQ(d.LienExterne.AdressePhysique, s.LienExterne.AdressePhysique);
    // A nature out of the enumeration is taken for a web address.
    s.LienExterne.NatureDocument = 0x0101;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(d.LienExterne.NatureDocument, DJ_URL);
}

TEST_F(NetDocumentsJoints, AGradesFileBefore12LaysTheLinkFlat) {
    Instancier(POV_KORVANE, V({11}));
    auto* net = Net<TNetDocumentJointKORAvant12_0_0>(u"DOCUMENTJOINT");
    ASSERT_NE(net, nullptr);
    TypeNetDocumentJointKORAvant12_0_0 s;
    s.NatureDocument = DJ_Fichier;
    s.LibellePublie = QStringLiteral("Exercices");
    s.AdressePhysique = QStringLiteral("exos.odt");
    s.IdentProfesseur = Ident<TXiProfesseur>(FProfesseur);
    s.IdentFichierExterne = Ident<TXiFichierExterne>(FFichier);
    TypeDocumentJoint d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.LienExterne.NatureDocument, DJ_Fichier);
    EXPECT_EQ(d.LienExterne.LibellePublie, QStringLiteral("Exercices"));
    EXPECT_EQ(d.LienExterne.AdressePhysique, QStringLiteral("exos.odt"));
    EXPECT_EQ(d.LienExterne.NumeroFichierExterne, FFichier);
    EXPECT_EQ(d.NumeroProfesseur, FProfesseur);
}

} // namespace
} // namespace vsm
