// A small two-table base saved to its file, read back and saved again; the
// bytes of the file; damaged files; saves that fail.

#include "store/net/NetBase.h"
#include "core/system/FichierSur.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "tests/store/BaseMatieresNotes.h"
#include "tests/store/FichiersEssai.h"
#include "tests/store/MessagesResultat.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;

namespace {

using essai::Lire;
using essai::Poser;
using essai::Messages;
using essai::TMatiere;
using essai::TNote;
using essai::U32;
using TBaseEssai = essai::TBaseMatieresNotes;

constexpr TClasseNetDatabaseFormatter ClasseEssai = ClasseNetDatabaseFormatter("TNetFormatterEssai", 0x4E56, 3, true);

// A table that cannot convert the articles whose Code is negative, or (with
// AChiffree) whose records are enciphered.
class TNetXiMatiere : public TNetXiIdentique {
public:
    TNetXiMatiere(TNetBase* ABase, TXiClientServeur_* AXi, TBaseXi* ABaseXi, bool AChiffree)
        : TNetXiIdentique(ABase, {1, 0}, QStringLiteral("Matieres"), AXi, ABaseXi), FChiffree(AChiffree) {}
    TypeOptionsNetTable OptionsParDefaut() const override {
        TypeOptionsNetTable o;
        o.Chiffrement = FChiffree;
        return o;
    }
    void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void* AExtra,
                               bool AFlag) override {
        if (static_cast<const TMatiere*>(AEnregistrement)->Code < 0) {
            AErreur = IPtr<IErreur>(Creer<TErreur>(QStringLiteral("code négatif")));
            return;
        }
        TNetXiIdentique::ConvertirVersStockage(AEnregistrement, AStocke, AErreur, AExtra, AFlag);
    }

private:
    bool FChiffree;
};

struct TBaseStockee {
    explicit TBaseStockee(bool AChiffree = false) {
        Stockee = Creer<TNetBase>(&Base,
                                  IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                      &ClasseEssai, std::vector<const TClasseNetFormatter*>{&ClasseEssai})),
                                  QStringLiteral(".npr"));
        Stockee->SetVersionCourante(TypeVersion({7, 2, 0, 1}, QStringLiteral("Vesmarin")));
        Stockee->SetIdentifiant(QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
        Stockee->AjouterDonnee(new TNetXiMatiere(Stockee, Base.Matieres, &Base, AChiffree));
        Stockee->AjouterDonnee(
            Creer<TNetXiIdentique>(Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Notes"), Base.Notes, &Base));
    }
    ~TBaseStockee() { Stockee->Detruire(); }
    void Remplir() { Base.Remplir(); }
    TBaseEssai Base;
    TNetBase* Stockee;
};

class NetBase : public essai::TestAvecDossier {};

TEST_F(NetBase, SavedReopenedAndSavedAgainGivesTheSameBytes) {
    QByteArray premier;
    {
        TBaseStockee b;
        b.Remplir();
        b.Stockee->CreerFichier(FChemin);
        premier = Lire(FChemin);
    }
    TBaseStockee relue;
    relue.Stockee->Ouvrir(FChemin);
    ASSERT_EQ(relue.Base.Matieres->NombreArticles(), 3u);
    ASSERT_EQ(relue.Base.Notes->NombreArticles(), 2u);
    EXPECT_EQ(relue.Base.Matieres->DernierIdent(), 3u);
    EXPECT_EQ(relue.Base.Matieres->Contenu(relue.Base.Matieres->NumeroDIdent(2))->Libelle, QStringLiteral("Matière 2"));
    EXPECT_EQ(relue.Base.Notes->Contenu(relue.Base.Notes->NumeroDIdent(2))->Valeur, 14.5);
    EXPECT_EQ(relue.Stockee->GetVersionFichier(), TypeVersion({7, 2, 0, 1}, QString()));
    EXPECT_EQ(relue.Stockee->GetIdentifiant(), QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));

    relue.Stockee->Enregistrer();
    EXPECT_EQ(Lire(FChemin), premier);
    // The previous version stays beside it.
    EXPECT_EQ(Lire(FDossier.filePath(QStringLiteral("base.bak"))), premier);
}

TEST_F(NetBase, FileLayoutHeadersSectionsAndCheckWords) {
    TBaseStockee b;
    b.Remplir();
    b.Stockee->CreerFichier(FChemin);
    const QByteArray f = Lire(FChemin);

    EXPECT_EQ(uint8_t(f[0]) | uint8_t(f[1]) << 8, 0x4E56);
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[3], 2);
    EXPECT_EQ(uint8_t(f[4]), 8); // "Vesmarin"
    EXPECT_EQ(f.mid(5, 8), QByteArray("Vesmarin"));
    EXPECT_EQ(U32(f, 4 + 256), 7u);
    EXPECT_EQ(U32(f, 4 + 268), 1u);
    EXPECT_EQ(U32(f, 276), 2u);     // two declared blocks
    EXPECT_EQ(uint8_t(f[284]), 38); // the identifier, cut to 38 characters
    EXPECT_EQ(f[323], 0);

    qsizetype p = 324;
    auto chaine = [&] {
        const uint32_t n = U32(f, p);
        const QByteArray s = f.mid(p + 4, n);
        p += 4 + n;
        return s;
    };
    EXPECT_EQ(chaine(), QByteArray("PARAM"));
    EXPECT_EQ(U32(f, p), 0u);
    p += 4;
    const struct {
        const char* Nom;
        uint32_t Nombre;
    } attendus[] = {{"Matieres", 3}, {"Notes", 2}};
    for (const auto& a : attendus) {
        SCOPED_TRACE(a.Nom);
        EXPECT_EQ(chaine(), QByteArray("DATA"));
        EXPECT_EQ(chaine(), QByteArray(a.Nom));
        chaine(); // class name, for information
        const uint32_t longueur = U32(f, p);
        p += 4;
        const qsizetype fin = p + longueur;
        EXPECT_EQ(U32(f, p), a.Nombre); // last ident
        EXPECT_EQ(U32(f, p + 4), a.Nombre);
        EXPECT_EQ(U32(f, p + 8), CanaryArticle);
        EXPECT_EQ(f.mid(p + 8, 4), QByteArray("ArTi"));
        p = fin;
    }
    EXPECT_EQ(p, f.size());
}

TEST_F(NetBase, EmptyTableWritesEightBytesOfPayload) {
    TBaseStockee b;
    b.Stockee->CreerFichier(FChemin);
    const QByteArray f = Lire(FChemin);
    // headers, "PARAM" and 0, then per table: "DATA", name, class, L = 8, 8 bytes.
    qsizetype p = 324 + 4 + 5 + 4;
    for (const char* nom : {"Matieres", "Notes"}) {
        p += 4 + 4;
        p += 4 + qsizetype(std::strlen(nom));
        p += 4 + U32(f, p);
        EXPECT_EQ(U32(f, p), 8u) << nom;
        p += 4 + 8;
    }
    EXPECT_EQ(p, f.size());
}

TEST_F(NetBase, CorruptedCheckWordGivesTheMessage) {
    {
        TBaseStockee b;
        b.Remplir();
        b.Stockee->CreerFichier(FChemin);
    }
    QByteArray f = Lire(FChemin);
    const qsizetype pos = f.indexOf("ArTi");
    ASSERT_GT(pos, 0);
    f[pos] = 'X';
    Poser(FChemin, f);
    TBaseStockee relue;
    try {
        relue.Stockee->Ouvrir(FChemin);
        FAIL() << "pas d'exception";
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_TRUE(Messages(e).contains(QStringLiteral("Matieres - Canary article non vérifié (décalage ?)")))
            << Messages(e).join(u'|').toStdString();
    }
}

TEST_F(NetBase, ArticleNotConvertedIsSkippedWithItsMessageAndTheSaveKeepsThePreviousFile) {
    TBaseStockee b;
    b.Remplir();
    b.Stockee->CreerFichier(FChemin);
    const QByteArray avant = Lire(FChemin);
    TMatiere m;
    m.Code = -1;
    b.Base.Matieres->Creer(m);

    EXPECT_THROW(b.Stockee->Enregistrer(), EExceptionEcritureFichier);
    EXPECT_EQ(Lire(FChemin), avant);

    // The image carries "AnEc" for that article; reading it reports the article and reads the rest.
    IPtr<IErreur> e;
    const QByteArray image = b.Stockee->ObjetFichier()->Image(e);
    ASSERT_TRUE(e);
    ASSERT_TRUE(image.contains("AnEc"));
    Poser(FChemin, image);
    // The first base still holds its file for writing: this one only reads.
    TBaseStockee relue;
    try {
        relue.Stockee->Ouvrir(FChemin, GOF_LectureSeule);
        FAIL() << "pas d'exception";
    } catch (const EExceptionLectureFichier& x) {
        EXPECT_TRUE(Messages(x).contains(QStringLiteral("Matieres - Article non écrit")));
    }
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 3u);
    EXPECT_EQ(relue.Base.Notes->NombreArticles(), 2u);
}

TEST_F(NetBase, EveryTruncationIsAClearErrorNeverACrash) {
    {
        TBaseStockee b;
        b.Remplir();
        b.Stockee->CreerFichier(FChemin);
    }
    const QByteArray f = Lire(FChemin);
    // Every cut in the headers and the first sections, then every 7th byte.
    for (qsizetype n = 0; n < f.size(); n += n < 420 ? 1 : 7) {
        SCOPED_TRACE(n);
        Poser(FChemin, f.left(n));
        TBaseStockee relue;
        EXPECT_THROW(relue.Stockee->Ouvrir(FChemin), EExceptionNet);
    }
}

TEST_F(NetBase, CountsBeyondTheBytesLeftAreRefused) {
    {
        TBaseStockee b;
        b.Remplir();
        b.Stockee->CreerFichier(FChemin);
    }
    const QByteArray f = Lire(FChemin);
    const qsizetype data = f.indexOf("Matieres");
    // The record count of the first table, then the section length and a string length.
    const qsizetype compte = f.indexOf("ArTi") - 4;
    const struct {
        const char* Cas;
        qsizetype Position;
    } cas[] = {{"record count", compte}, {"string length", data - 4}, {"section length", compte - 8}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        QByteArray d = f;
        const uint32_t enorme = 0x7FFFFFF0;
        std::memcpy(d.data() + c.Position, &enorme, 4);
        Poser(FChemin, d);
        TBaseStockee relue;
        EXPECT_THROW(relue.Stockee->Ouvrir(FChemin), EExceptionNet);
    }
}

TEST_F(NetBase, FailedSaveStepsLeaveThePreviousFile) {
    TBaseStockee b;
    b.Remplir();
    b.Stockee->CreerFichier(FChemin);
    const QByteArray avant = Lire(FChemin);
    TNote n;
    n.Matiere = 1;
    b.Base.Notes->Creer(n);

    for (int cas = 0; cas < 4; ++cas) {
        SCOPED_TRACE(cas);
        TypePannesFichierSur p;
        p.EchecEcriture = cas == 0 ? 1 : 0;
        p.CoupureEcriture = cas == 1 ? 1 : 0;
        p.EchecFlush = cas == 2;
        p.EchecRenommage = cas == 3;
        TPannesFichierSur pannes(p);
        EXPECT_THROW(b.Stockee->Enregistrer(), EExceptionEcritureFichierPhysique);
        EXPECT_EQ(Lire(FChemin), avant);
    }
    b.Stockee->Enregistrer();
    EXPECT_NE(Lire(FChemin), avant);
    TBaseStockee relue;
    relue.Stockee->Ouvrir(FChemin, GOF_LectureSeule);
    EXPECT_EQ(relue.Base.Notes->NombreArticles(), 3u);
}

TEST_F(NetBase, AFileHeldForWritingIsRefusedAfterBoundedRetries) {
    TBaseStockee b;
    b.Stockee->CreerFichier(FChemin);
    TBaseStockee autre;
    try {
        autre.Stockee->Ouvrir(FChemin, GOF_LectureEcriture);
        FAIL();
    } catch (const EExceptionNet& e) {
        EXPECT_EQ(e.Resultat()->Message(), QStringLiteral("Impossible d'ouvrir le fichier %1").arg(FChemin));
    }
}

TEST_F(NetBase, MissingFileAndVersionProbe) {
    TBaseStockee b;
    try {
        b.Stockee->Ouvrir(FChemin);
        FAIL();
    } catch (const EExceptionFichierManquant& e) {
        EXPECT_EQ(e.Resultat()->Message(), QStringLiteral("Le fichier %1 n'existe pas").arg(FChemin));
    }
    const TClasseNetFormatter* classe = &ClasseEssai;
    TypeVersion v({1}, QString());
    uint8_t genre = 0;
    EXPECT_EQ(b.Stockee->ListeFormatters()->LireVersionFichier(FChemin, classe, v, genre), -3);
    EXPECT_EQ(classe, nullptr);
    EXPECT_TRUE(v.Numeros.empty());

    b.Remplir();
    b.Stockee->CreerFichier(FChemin);
    EXPECT_EQ(b.Stockee->ListeFormatters()->LireVersionFichier(FChemin, classe, v, genre), 1);
    EXPECT_EQ(classe, &ClasseEssai);
    EXPECT_EQ(v, TypeVersion({7, 2, 0, 1}, QString()));
    EXPECT_EQ(genre, 3);

    Poser(FChemin, QByteArray("ZZ") + QByteArray(400, '\0'));
    EXPECT_EQ(b.Stockee->ListeFormatters()->LireVersionFichier(FChemin, classe, v, genre), -1);
}

TEST_F(NetBase, EncipheredRecordsRoundTripInBlocksOfSixteen) {
    {
        TBaseStockee b(true);
        b.Remplir();
        b.Stockee->CreerFichier(FChemin);
    }
    const QByteArray f = Lire(FChemin);
    const qsizetype pos = f.indexOf("ArTi");
    const uint32_t longueur = U32(f, pos + 4);
    EXPECT_EQ(longueur % 16, 0u);
    EXPECT_GE(longueur, 16u);
    EXPECT_FALSE(f.contains("Mati\xc3\xa8re 1"));
    TBaseStockee relue(true);
    relue.Stockee->Ouvrir(FChemin);
    ASSERT_EQ(relue.Base.Matieres->NombreArticles(), 3u);
    EXPECT_EQ(relue.Base.Matieres->Contenu(relue.Base.Matieres->NumeroDIdent(1))->Libelle, QStringLiteral("Matière 1"));
}

// --- The four phases of a block

class TDonneeEssai : public TCustomNetDonnee {
public:
    using TCustomNetDonnee::TCustomNetDonnee;
    void LireEnTeteDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void LireContenuDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
        AFormatter->EcrireInteger(7);
        AErreur = FErreurEntete ? IPtr<IErreur>(Creer<TErreur>(QStringLiteral("entête"))) : nullptr;
    }
    void EcrireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
        AFormatter->EcrireInteger(8);
        AErreur = nullptr;
    }
    void ApresEcriture(IPtr<IErreur>& AErreur) override {
        AErreur = FErreurApres ? IPtr<IErreur>(Creer<TErreur>(QStringLiteral("après"))) : nullptr;
    }
    void DebutEnvoiPartiel() override { ++FDebuts; }
    bool FErreurEntete = false;
    bool FErreurApres = false;
    int FDebuts = 0;
};

TEST(NetDonnee, PhaseErrorsAreGatheredUnderOneTitle) {
    auto* d = Creer<TDonneeEssai>(nullptr, QStringLiteral("Bloc"));
    TFluxMemoire flux;
    IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
    IPtr<IFormatter> formatter = Supports<IFormatter>(f);

    d->Serialiser(formatter.get(), &TFSComplet);
    EXPECT_EQ(flux.Size(), 8);

    d->FErreurEntete = d->FErreurApres = true;
    try {
        d->Serialiser(formatter.get(), &TFSComplet);
        FAIL();
    } catch (const EExceptionSerializationNetDonnee& e) {
        EXPECT_EQ(e.Resultat()->Message(), QStringLiteral("Erreur de sérialisation NetDonnee Bloc"));
        ASSERT_EQ(e.Resultat()->NombreResultats(), 2);
        EXPECT_EQ(e.Resultat()->Resultats()[0]->Message(), QStringLiteral("entête"));
        EXPECT_EQ(e.Resultat()->Resultats()[1]->Message(), QStringLiteral("après"));
    }

    d->SetEnvoiPartiel(true);
    d->SetEnvoiPartiel(true);
    EXPECT_EQ(d->FDebuts, 1);
    d->Detruire();
}

} // namespace
