// The stored forms of the establishments, their kinds, the establishments the
// base manages, the letterheads and the external files: the layouts of each
// file, the values stored on 32 bits, the older layouts of the managed
// establishments, the built-in rows of a new base and the logos of older
// letterheads.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Entete.h"
#include "model/stored/NetTableAmb_Etablissement.h"
#include "model/stored/NetTableAmb_EtablissementBase.h"
#include "model/stored/NetTableAmb_FichierExterne.h"
#include "model/stored/NetTableAmb_GenreEtablissement.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_GenreEtablissement.h"
#include "model/tables/TableCP_FichierExterne.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetEtablissementsEtEntetes : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    TXiEntete& Entetes() { return FBase.Xi<TXiEntete>(); }
    TXiEtablissement& Etablissements() { return FBase.Xi<TXiEtablissement>(); }
    TXiEtablissementBase& EtablissementsBase() { return FBase.Xi<TXiEtablissementBase>(); }
    TXiGenreEtablissement& Genres() { return FBase.Xi<TXiGenreEtablissement>(); }

    uint32_t Etablissement(const QString& ANom) {
        TypeEtablissement e;
        Etablissements().InitialiserArticle(e);
        e.Nom = ANom;
        return Etablissements().Creer(e);
    }
    // The table written through its stored form, emptied, then read back.
    void RelireTable(const char16_t* ASection, TXiClientServeur_& ATable) {
        TNetXi* net = Net(ASection);
        ASSERT_NE(net, nullptr);
        TFluxMemoire flux;
        IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
        IPtr<IFormatter> formatter = Supports<IFormatter>(f);
        net->Serialiser(formatter.get(), &TFSComplet);
        ATable.Vider();
        flux.SetPosition(0);
        net->Deserialiser(formatter.get(), &TFSComplet);
    }
    template <class TManager>
    void Appliquer(bool ASansCreation, uint32_t ANombre = 1) {
        IPtr<IGestionnaireArticlesInitiaux> g(Creer<TManager>(&FBase));
        g->Initialiser(ASansCreation);
        g->DeclarerArticlesParDefaut(ASansCreation);
        if (!ASansCreation)
            g->CreerArticlesInitiaux(ANombre);
    }
};

TEST_F(NetEtablissementsEtEntetes, TheLayoutsOfEachFile) {
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char* Base;     // the managed establishments' layout, "" when not stored
        const char* Genre;    // the kinds of establishment's
        const char* Fichier;  // the external files'
        bool Entete;
    };
    const Cas cas[] = {
        {POV_TEV, {16, 0, 1}, "TEV1602", "2000", "courante", false},
        {POV_TEV, {16, 0, 2}, "TEV2000", "2000", "courante", false},
        {POV_TEV, {19, 9}, "TEV2000", "2000", "courante", false},
        {POV_TEV, {15}, "", "2000", "", false},
        {POV_KORVANE, {11, 5}, "", "", "KOR12", false},
        {POV_KORVANE, {12}, "", "", "courante", false},
        {POV_KORVANE, {12, 0, 0, 0}, "KOR2000", "2000", "courante", false},
        {POV_KORVANE, {20, 0, 0, 0}, "2200", "courante", "courante", true},
        {POV_AMBERON, {21, 9}, "2200", "courante", "courante", true},
        {POV_AMBERON, {22, 0, 0, 0}, "2300", "courante", "courante", true},
        {POV_AMBERON, {23, 0, 0, 0}, "courante", "courante", "courante", true},
        {POV_SN, {5}, "2200", "2000", "courante", false},
    };
    for (const Cas& c : cas) {
        Instancier(POV_NONASSIGNE, V({1}));
        Instancier(c.Produit, V(c.Version));
        const std::string quoi = std::to_string(c.Produit) + " " + std::to_string(c.Version[0]) + "." +
                                 std::to_string(c.Version.size() > 2 ? c.Version[2] : 0);
        TNetXi* base = Net(u"ETABLISSEMENTBASE");
        const std::string b = c.Base;
        if (b.empty())
            EXPECT_EQ(base, nullptr) << quoi;
        else if (b == "courante")
            EXPECT_NE(dynamic_cast<TNetEtablissementBase*>(base), nullptr) << quoi;
        else if (b == "2300")
            EXPECT_NE(dynamic_cast<TNetEtablissementBaseAmbAvant2300*>(base), nullptr) << quoi;
        else if (b == "2200")
            EXPECT_NE(dynamic_cast<TNetEtablissementBaseAmbAvant2200*>(base), nullptr) << quoi;
        else if (b == "TEV2000")
            EXPECT_NE(dynamic_cast<TNetEtablissementBaseAvantTEV2000*>(base), nullptr) << quoi;
        else if (b == "TEV1602")
            EXPECT_NE(dynamic_cast<TNetEtablissementBaseAvantTEV1602KOR2000*>(base), nullptr) << quoi;
        else
            EXPECT_NE(dynamic_cast<TNetEtablissementBaseKORAvant2000*>(base), nullptr) << quoi;
        EXPECT_EQ(Net<TNetEtablissement>(u"ETABLISSEMENT") != nullptr, !b.empty()) << quoi;

        TNetXi* genre = Net(u"GENREETABLISSEMENT");
        const std::string g = c.Genre;
        if (g.empty())
            EXPECT_EQ(genre, nullptr) << quoi;
        else if (g == "courante")
            EXPECT_NE(dynamic_cast<TNetGenreEtablissement*>(genre), nullptr) << quoi;
        else
            EXPECT_NE(dynamic_cast<TNetGenreEtablissementAmbAvant2000*>(genre), nullptr) << quoi;

        TNetXi* fichier = Net(u"FICHIEREXTERNE");
        const std::string f = c.Fichier;
        if (f.empty())
            EXPECT_EQ(fichier, nullptr) << quoi;
        else if (f == "courante")
            EXPECT_NE(dynamic_cast<TNetFichierExterne*>(fichier), nullptr) << quoi;
        else
            EXPECT_NE(dynamic_cast<TNetFichierExterneKORAvant12_0_0*>(fichier), nullptr) << quoi;

        EXPECT_EQ(Net<TNetEnteteCP>(u"ENTETE") != nullptr, c.Entete) << quoi;
    }
}

TEST_F(NetEtablissementsEtEntetes, EnumerationsStoredOn32Bits) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* etablissements = Net<TNetEtablissement>(u"ETABLISSEMENT");
    auto* bases = Net<TNetEtablissementBase>(u"ETABLISSEMENTBASE");
    ASSERT_NE(etablissements, nullptr);
    ASSERT_NE(bases, nullptr);
    IPtr<IErreur> e;

    TypeEtablissement et;
    et.Statut = SE_Prive;
    TypeNetEtablissement se;
    etablissements->ConvertirTypeEnNet(et, se, e, 0, GenreConversionModification);
    EXPECT_EQ(se.Statut, 1u);
    struct CasStatut {
        uint32_t Stocke;
        TypeStatutEtablissement Lu;
    };
    for (const CasStatut& c : {CasStatut{0, SE_Public}, CasStatut{1, SE_Prive}, CasStatut{7, SE_Prive}}) {
        se.Statut = c.Stocke;
        etablissements->ConvertirNetEnType(se, et, e, GenreConversionCreation);
        EXPECT_EQ(et.Statut, c.Lu) << c.Stocke;
    }

    struct CasBase {
        uint32_t Rang, Origine;
        TypeRangEtablissement RangLu;
        TypeOrigineConstruction OrigineLue;
    };
    const CasBase cas[] = {{0, 2, Et_Principal, OC_STSWEB}, {1, 3, Et_Secondaire, OC_AUTRE},
                           {0x100, 9, Et_Secondaire, OC_AUTRE}};
    for (const CasBase& c : cas) {
        TypeNetEtablissementBase s;
        s.Rang = c.Rang;
        s.OrigineConstruction = c.Origine;
        TypeEtablissementBase d;
        e = nullptr;
        bases->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.Rang, c.RangLu) << c.Rang;
        EXPECT_EQ(d.OrigineConstruction, c.OrigineLue) << c.Origine;
    }
    TypeEtablissementBase d;
    d.Rang = Et_Secondaire;
    d.OrigineConstruction = OC_GEP;
    TypeNetEtablissementBase s;
    e = nullptr;
    bases->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.Rang, 1u);
    EXPECT_EQ(s.OrigineConstruction, 1u);
    // The establishment and the letterhead are required.
    EXPECT_EQ(Messages(e), (QStringList{QStringLiteral("Article inexistant TXiEtablissement - Numero = 0"),
                                        QStringLiteral("Article inexistant TXiEntete - Numero = 0")}));
}

TEST_F(NetEtablissementsEtEntetes, OlderManagedEstablishments) {
    const uint32_t etablissement = Etablissement(QStringLiteral("Lycée Victor Hugo"));
    const uint32_t ident = Ident<TXiEtablissement>(etablissement);

    // A timetable file of 16.0.1: no letterhead table yet; the principal one
    // is made for the establishment.
    Instancier(POV_TEV, V({16, 0, 1}));
    auto* tev = Net<TNetEtablissementBaseAvantTEV1602KOR2000>(u"ETABLISSEMENTBASE");
    ASSERT_NE(tev, nullptr);
    TypeNetEtablissementBaseAvantTEV1602KOR2000 vieux;
    vieux.Rang = 0;
    vieux.OrigineConstruction = 1;
    vieux.IdentEtablissement = ident;
    vieux.NumeroRNESconet = QStringLiteral("0750001A");
    TypeEtablissementBase d;
    EtablissementsBase().InitialiserArticle(d);
    IPtr<IErreur> e;
    tev->ConvertirDepuisStockage(&vieux, &d, e, false);
    EXPECT_FALSE(e);
    ASSERT_NE(Entetes().NumeroEntetePrincipal(), 0u);
    EXPECT_EQ(d.NumeroEnteteParDefaut, Entetes().NumeroEntetePrincipal());
    EXPECT_EQ(d.NumeroEtablissement, etablissement);
    EXPECT_EQ(d.Rang, Et_Principal);
    EXPECT_EQ(d.OrigineConstruction, OC_GEP);
    EXPECT_EQ(d.NumeroRNESconet, QStringLiteral("0750001A"));
    EXPECT_EQ(d.ExportationSocleENT.SocleEntPartenaire, TSEP_Aucun);
    EXPECT_TRUE(d.ExportationSocleENT.CheminExportationSocleEnt.isEmpty());

    // Before 23: the stored path, no address, the secrets kept as stored.
    Instancier(POV_AMBERON, V({22, 5}));
    auto* amb = Net<TNetEtablissementBaseAmbAvant2300>(u"ETABLISSEMENTBASE");
    ASSERT_NE(amb, nullptr);
    TypeNetEtablissementBaseAmbAvant2300 s;
    s.Rang = 1;
    s.IdentEtablissement = ident;
    s.IdentEnteteParDefaut = Ident<TXiEntete>(Entetes().NumeroEntetePrincipal());
    s.CheminExportationSocleEnt = QStringLiteral("/srv/ent");
    s.CertificatSynchroSconetChiffre = {1, 2, 3};
    s.MotDePasseSynchroSconet.FValeurChiffree = QByteArray("\x09\x08");
    s.ReferenceClient = QStringLiteral("C-42");
    EtablissementsBase().InitialiserArticle(d);
    d.ExportationSocleENT.UrlExportationSocleEnt = QStringLiteral("https://ent");
    e = nullptr;
    amb->ConvertirDepuisStockage(&s, &d, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(d.Rang, Et_Secondaire);
    EXPECT_EQ(d.ExportationSocleENT.CheminExportationSocleEnt, QStringLiteral("/srv/ent"));
    EXPECT_TRUE(d.ExportationSocleENT.UrlExportationSocleEnt.isEmpty());
    EXPECT_EQ(d.CertificatSynchroSconetChiffre, (TBytes{1, 2, 3}));
    EXPECT_EQ(d.MotDePasseSynchroSconet.FValeurChiffree, QByteArray("\x09\x08"));
    EXPECT_EQ(d.ReferenceClient, QStringLiteral("C-42"));
}

TEST_F(NetEtablissementsEtEntetes, ANewBaseGetsItsKindsLetterheadAndPrincipalEstablishment) {
    Appliquer<TGestionnaireArticlesInitiauxGenreEtablissement>(false);
    Appliquer<TGestionnaireArticlesInitiauxEntete>(false);
    Appliquer<TGestionnaireArticlesInitiauxEtablissementBase>(false, 0);

    ASSERT_EQ(Genres().NombreArticles(), 3u);
    struct Cas {
        TypeOrigineCreationGenreEtablissement Origine;
        const char16_t* Libelle;
    };
    for (const Cas& c : {Cas{OCGE_Vide, u""}, Cas{OCGE_Pre_College, u"COLLEGE"}, Cas{OCGE_Pre_Lycee, u"LYCEE"}}) {
        TypeGenreEtablissement cle;
        cle.OrigineCreation = c.Origine;
        const uint32_t n = Genres().IndexOrigineCreation()->ChercherPremier(cle);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(Genres().Contenu(n)->Libelle, QString::fromUtf16(c.Libelle));
        EXPECT_TRUE(Genres().EstPredefini(n));
        if (c.Origine == OCGE_Vide) {
            EXPECT_EQ(Genres().NumeroGenreVide(), n);
        }
    }

    ASSERT_EQ(Entetes().NombreArticles(), 1u);
    const uint32_t principal = Entetes().NumeroEntetePrincipal();
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(Entetes().Contenu(principal)->Libelle, QStringLiteral("Principal"));
    EXPECT_EQ(Entetes().Contenu(principal)->OrigineCreation, OCE_Pre_Principal);

    ASSERT_EQ(EtablissementsBase().NombreArticles(), 1u);
    const uint32_t eb = EtablissementsBase().GetNumeroEtablissementPrincipal();
    ASSERT_NE(eb, 0u);
    EXPECT_EQ(EtablissementsBase().Contenu(eb)->NumeroEnteteParDefaut, principal);
    EXPECT_EQ(Etablissements().Contenu(EtablissementsBase().Contenu(eb)->NumeroEtablissement)->Nom,
              QStringLiteral("ORVANDEL"));

    // Nothing more the second time.
    Appliquer<TGestionnaireArticlesInitiauxGenreEtablissement>(false);
    Appliquer<TGestionnaireArticlesInitiauxEntete>(false);
    Appliquer<TGestionnaireArticlesInitiauxEtablissementBase>(false, 1);
    EXPECT_EQ(Genres().NombreArticles(), 3u);
    EXPECT_EQ(Entetes().NombreArticles(), 1u);
    EXPECT_EQ(EtablissementsBase().NombreArticles(), 1u);
    EXPECT_EQ(Etablissements().NombreArticles(), 1u);
}

TEST_F(NetEtablissementsEtEntetes, ExistingRowsOfTheBuiltInLabelsTakeTheirPlace) {
    TypeGenreEtablissement g;
    Genres().InitialiserArticle(g);
    g.Libelle = QStringLiteral("LYCEE");
    const uint32_t lycee = Genres().Creer(g);
    TypeEnteteCP en;
    Entetes().InitialiserArticle(en);
    en.Libelle = QStringLiteral("Principal");
    const uint32_t entete = Entetes().Creer(en);

    // Without creation, the kind of that label still takes its origin; the
    // letterhead is left alone.
    Appliquer<TGestionnaireArticlesInitiauxGenreEtablissement>(true);
    Appliquer<TGestionnaireArticlesInitiauxEntete>(true);
    EXPECT_EQ(Genres().NombreArticles(), 1u);
    EXPECT_EQ(Genres().Contenu(lycee)->OrigineCreation, OCGE_Pre_Lycee);
    EXPECT_EQ(Entetes().NumeroEntetePrincipal(), 0u);
    EXPECT_EQ(Entetes().Contenu(entete)->OrigineCreation, OCE_Utilisateur);

    Appliquer<TGestionnaireArticlesInitiauxGenreEtablissement>(false);
    Appliquer<TGestionnaireArticlesInitiauxEntete>(false);
    EXPECT_EQ(Genres().NombreArticles(), 3u);
    EXPECT_EQ(Genres().Contenu(lycee)->OrigineCreation, OCGE_Pre_Lycee);
    // The user's "Principal" becomes the principal letterhead rather than
    // blocking its creation.
    EXPECT_EQ(Entetes().NombreArticles(), 1u);
    EXPECT_EQ(Entetes().NumeroEntetePrincipal(), entete);
    EXPECT_EQ(Entetes().Contenu(entete)->OrigineCreation, OCE_Pre_Principal);
}

TEST_F(NetEtablissementsEtEntetes, OlderKindsOfEstablishmentTakeTheirFixedSize) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetGenreEtablissementAmbAvant2000>(u"GENREETABLISSEMENT");
    ASSERT_NE(net, nullptr);
    TypeNetGenreEtablissementAmbAvant2000 s;
    s.Libelle = QStringLiteral("COLLEGE");
    EXPECT_EQ(essai::TailleEnregistrementNet(*net, s), 57);
}

TEST_F(NetEtablissementsEtEntetes, OldestGradesFilesNumberedTwoKindsOfExternalFileOtherwise) {
    Instancier(POV_KORVANE, V({11, 5}));
    auto* net = Net<TNetFichierExterneKORAvant12_0_0>(u"FICHIEREXTERNE");
    ASSERT_NE(net, nullptr);
    struct Cas {
        uint32_t Stocke, Lu;
    };
    for (const Cas& c : {Cas{1, 1}, Cas{2, 6}, Cas{3, 77}, Cas{6, 77}}) {
        TypeNetFichierExterneKORAvant12_0_0 s;
        s.Genre = c.Stocke;
        s.CheminRelatif = QStringLiteral("photos/a.jpg");
        s.Taille = 1234567890123LL;
        TypeFichierExterne d;
        d.Genre = 77;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.Genre, c.Lu) << c.Stocke;
        EXPECT_EQ(d.CheminRelatif, QStringLiteral("photos/a.jpg"));
        EXPECT_EQ(d.Taille, 1234567890123LL);
    }
}

TEST_F(NetEtablissementsEtEntetes, LogosOfLetterheadsBefore22BecomeJPEGImages) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({21, 5}));
    auto* convertisseur = ConvertisseurNomme<TConvertisseurEnteteAvant22>(
        FNetBase->Convertisseurs(), QString::fromUtf16(NomConvertisseurEnteteAvant22));
    ASSERT_NE(convertisseur, nullptr);

    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&tampon, "BMP"));

    auto creer = [this](const QString& ALibelle, const QByteArray& ALogo) {
        TypeEnteteCP e;
        Entetes().InitialiserArticle(e);
        e.Libelle = ALibelle;
        e.Logo = TBytes(ALogo.begin(), ALogo.end());
        return Entetes().Creer(e);
    };
    const uint32_t avecBitmap = creer(QStringLiteral("A"), bmp);
    const uint32_t illisible = creer(QStringLiteral("B"), QByteArray("not an image"));
    const uint32_t sansLogo = creer(QStringLiteral("C"), QByteArray());

    IPtr<IErreur> e;
    convertisseur->Traiter(e);
    EXPECT_FALSE(e);
    const TBytes& jpeg = Entetes().Contenu(avecBitmap)->Logo;
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const QImage relue = QImage::fromData(QByteArray(reinterpret_cast<const char*>(jpeg.data()),
                                                     qsizetype(jpeg.size())), "JPEG");
    EXPECT_EQ(relue.size(), QSize(8, 6));
    EXPECT_EQ(Entetes().Contenu(illisible)->Logo, (TBytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}));
    EXPECT_TRUE(Entetes().Contenu(sansLogo)->Logo.empty());
}

TEST_F(NetEtablissementsEtEntetes, NoLogoConverterFromVersion22On) {
    FNetBase->CreerConvertisseurs();
    Instancier(POV_AMBERON, V({22, 0, 0, 0}));
    EXPECT_FALSE(FNetBase->Convertisseurs()->ContainsKey(QString::fromUtf16(NomConvertisseurEnteteAvant22)));
}

TEST_F(NetEtablissementsEtEntetes, ManagedEstablishmentsAndLetterheadsWrittenThenReadBack) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    Appliquer<TGestionnaireArticlesInitiauxEntete>(false);
    const uint32_t principal = Entetes().NumeroEntetePrincipal();
    TypeEnteteCP en;
    Entetes().InitialiserArticle(en);
    en.Libelle = QStringLiteral("Secondaire");
    en.Texte[2] = QStringLiteral("Rue des écoles");
    en.Height[4] = 14;
    en.Couleur[0] = -5;
    en.AlignementTexte = at_Droit;
    en.Logo = TBytes{0xFF, 0xD8, 0x00, 0x01};
    const uint32_t entete = Entetes().Creer(en);

    TypeEtablissementBase eb;
    EtablissementsBase().InitialiserArticle(eb);
    eb.Rang = Et_Secondaire;
    eb.NumeroEtablissement = Etablissement(QStringLiteral("Annexe"));
    eb.NumeroEnteteParDefaut = entete;
    eb.DateFichiersSconet = 45200.25;
    eb.CertificatSynchroSconetChiffre = TBytes{7, 0, 7};
    eb.MotDePasseSynchroSconet.SetEnClair(QStringLiteral("secret"));
    eb.OrigineConstruction = OC_STSWEB;
    eb.ExportationSocleENT.SocleEntPartenaire = TSEP_KOSMOS;
    eb.ExportationSocleENT.SocleEntDestination = TSED_Url;
    eb.ExportationSocleENT.UrlExportationSocleEnt = QStringLiteral("https://ent.example");
    const uint32_t ident = EtablissementsBase().IdentDeNumero(EtablissementsBase().Creer(eb));

    RelireTable(u"ENTETE", Entetes());
    const TypeEnteteCP* relue = Entetes().Contenu(Entetes().NumeroDIdent(Ident<TXiEntete>(entete)));
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->Texte[2], QStringLiteral("Rue des écoles"));
    EXPECT_EQ(relue->Height[4], 14);
    EXPECT_EQ(relue->Couleur[0], -5);
    EXPECT_EQ(relue->AlignementTexte, at_Droit);
    EXPECT_EQ(relue->Logo, (TBytes{0xFF, 0xD8, 0x00, 0x01}));
    EXPECT_EQ(Entetes().NombreArticles(), 2u);
    EXPECT_EQ(Entetes().NumeroEntetePrincipal(), principal);

    RelireTable(u"ETABLISSEMENTBASE", EtablissementsBase());
    const TypeEtablissementBase* lu = EtablissementsBase().Contenu(EtablissementsBase().NumeroDIdent(ident));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Rang, Et_Secondaire);
    EXPECT_EQ(lu->NumeroEnteteParDefaut, entete);
    EXPECT_EQ(lu->DateFichiersSconet, 45200.25);
    EXPECT_EQ(lu->CertificatSynchroSconetChiffre, (TBytes{7, 0, 7}));
    EXPECT_TRUE(lu->MotDePasseSynchroSconet.MemeValeurQue(eb.MotDePasseSynchroSconet));
    EXPECT_EQ(lu->OrigineConstruction, OC_STSWEB);
    EXPECT_EQ(lu->ExportationSocleENT.SocleEntPartenaire, TSEP_KOSMOS);
    EXPECT_EQ(lu->ExportationSocleENT.SocleEntDestination, TSED_Url);
    EXPECT_EQ(lu->ExportationSocleENT.UrlExportationSocleEnt, QStringLiteral("https://ent.example"));
}

} // namespace
} // namespace vsm
