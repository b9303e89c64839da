// The base file object beyond saving and loading: copies, the blob of the
// file, archiving, appended commands (a failed append is cut off again),
// partial sending, progress, and the open file's own interfaces.

#include "store/net/FichierNetBase.h"
#include "core/crypto/CompresseurZip.h"
#include "core/meta/EncodageChaines.h"
#include "core/system/FluxFichier.h"
#include "store/net/I_Progression.h"
#include "store/net/NetBase.h"
#include "store/net/NetDatabaseFormatter.h"
#include "store/net/NetXi.h"
#include "store/xi/BaseXi.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QTemporaryDir>

#include "tests/store/BaseMatieresNotes.h"

#include "tests/store/FichiersEssai.h"
#include "tests/store/ProgressionEssai.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace vsm;

namespace {

using essai::Lire;
using essai::Poser;
using essai::TProgressionEssai;

using essai::TMatiere;

class TBaseDeuxTables : public TBaseXi {
public:
    TBaseDeuxTables() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Matieres = new TXiClientServeur<TMatiere>;
        Options = new TXiClientServeur<TMatiere>;
        AjouterTable(Matieres);
        AjouterTable(Options);
    }
    TXiClientServeur<TMatiere>* Matieres = nullptr;
    TXiClientServeur<TMatiere>* Options = nullptr;
};

constexpr TClasseNetDatabaseFormatter ClasseEssai = ClasseNetDatabaseFormatter("TNetFormatterEssai", 0x4E56, 7, true);

struct TBaseStockee {
    explicit TBaseStockee(bool ARemplir = true) {
        Stockee = Creer<TNetBase>(&Base,
                                  IPtr<IListeNetFormatterClass>(Creer<TListeNetFormatterClass>(
                                      &ClasseEssai, std::vector<const TClasseNetFormatter*>{&ClasseEssai})),
                                  QStringLiteral(".npr"));
        Stockee->SetVersionCourante(TypeVersion({7, 2, 0, 1}, QStringLiteral("Vesmarin")));
        Stockee->AjouterDonnee(Creer<TNetXiIdentique>(Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Matieres"),
                                                      Base.Matieres, &Base));
        Stockee->AjouterDonnee(Creer<TNetXiIdentique>(Stockee, std::vector<uint8_t>{1, 0}, QStringLiteral("Options"),
                                                      Base.Options, &Base));
        if (!ARemplir)
            return;
        TMatiere m;
        m.Code = 4;
        m.Libelle = QStringLiteral("Histoire");
        Base.Matieres->Creer(m);
    }
    ~TBaseStockee() { Stockee->Detruire(); }
    TFichierNetBase* Fichier() const { return Stockee->ObjetFichier(); }

    TBaseDeuxTables Base;
    TNetBase* Stockee;
};

// A zip writer that keeps what it is given.
class TZipEssai : public TCompresseurZip {
public:
    void SetNomFichierZip(const QString&, bool) override {}
    bool AjouterFichier(const QString&, bool, const QString&) override { return false; }
    bool AjouterFichierDepuisStream(const QString& ANomFichier, QIODevice& AStream, bool AAvecBaseDirectory) override {
        Nom = ANomFichier;
        AvecDossier = AAvecBaseDirectory;
        Contenu = AStream.readAll();
        return true;
    }
    QString Nom;
    bool AvecDossier = true;
    QByteArray Contenu;
};

class FichierNetBase : public essai::TestAvecDossier {};

TEST_F(FichierNetBase, CopiesOfTheDiskFileAndOfTheOpenFile) {
    TBaseStockee b;
    b.Stockee->CreerFichier(FChemin);
    const QByteArray image = Lire(FChemin);
    ASSERT_FALSE(image.isEmpty());

    const QString copie1 = FDossier.filePath(QStringLiteral("copie1.npr"));
    Poser(copie1, QByteArray("ancien contenu plus long que rien"));
    IPtr<IErreur> e;
    b.Fichier()->CopierVers(copie1, 1, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(Lire(copie1), image);

    // The open file's content, from its start, its position kept.
    TFlux* flux = b.Fichier()->GetFichierReseau()->Flux();
    flux->SetPosition(7);
    const QString copie0 = FDossier.filePath(QStringLiteral("copie0.npr"));
    b.Fichier()->CopierVers(copie0, 0, e);
    EXPECT_FALSE(e);
    EXPECT_EQ(Lire(copie0), image);
    EXPECT_EQ(flux->Position(), 7);
}

TEST_F(FichierNetBase, CopyRefusalsGiveTheMessage) {
    TBaseStockee b;
    b.Fichier()->SetChemin(FChemin, false);
    const QString cible = FDossier.filePath(QStringLiteral("cible.npr"));
    const QString attendu = QStringLiteral("Impossible de copier le fichier %1 en %2");
    struct TCas {
        const char* Nom;
        bool Creer;
        int32_t Mode;
        QString Cible;
    };
    const TCas cas[] = {
        {"mode 1, no file on the disk", false, 1, cible},
        {"mode 0, no open file", false, 0, cible},
        {"unknown mode", true, 2, cible},
        {"target in a missing folder", true, 1, FDossier.filePath(QStringLiteral("absent/cible.npr"))},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Creer)
            b.Stockee->CreerFichier(FChemin);
        IPtr<IErreur> e;
        b.Fichier()->CopierVers(c.Cible, c.Mode, e);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Message(), attendu.arg(FChemin, c.Cible));
    }
    EXPECT_FALSE(QFile::exists(cible));
}

TEST_F(FichierNetBase, EmptyingADestination) {
    TBaseStockee b;
    b.Fichier()->SetChemin(FChemin, false);
    const QString cible = FDossier.filePath(QStringLiteral("cible.npr"));
    IPtr<IErreur> e;
    b.Fichier()->ViderDestination(cible, e); // nothing there: nothing done
    EXPECT_FALSE(e);
    EXPECT_FALSE(QFile::exists(cible));

    Poser(cible, QByteArray("contenu"));
    b.Fichier()->ViderDestination(cible, e);
    EXPECT_FALSE(e);
    EXPECT_TRUE(QFile::exists(cible));
    EXPECT_TRUE(Lire(cible).isEmpty());
    // Nothing is left of the file that was set aside.
    EXPECT_EQ(QDir(FDossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("cible.npr")});
}

TEST_F(FichierNetBase, TheFileAsABlobOpenOrNot) {
    TBaseStockee b;
    b.Stockee->CreerFichier(FChemin);
    const QByteArray image = Lire(FChemin);
    for (bool ouvert : {true, false}) {
        SCOPED_TRACE(ouvert ? "open" : "closed");
        if (!ouvert)
            b.Fichier()->Fermer();
        TBinaryFormatter* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, nullptr, false);
        IPtr<IInterface> garde(f->Interface());
        b.Fichier()->EcrireDans(f);
        const QByteArray blob = static_cast<TFluxMemoire*>(f->Flux())->Octets();
        int32_t n = 0;
        ASSERT_GE(blob.size(), 4);
        std::memcpy(&n, blob.constData(), 4);
        EXPECT_EQ(n, image.size());
        EXPECT_EQ(blob.mid(4), image);
        // A file opened for this is closed again.
        EXPECT_EQ(b.Fichier()->GetFichierReseau() != nullptr, ouvert);
    }
}

TEST_F(FichierNetBase, ArchivingTheOpenFile) {
    TBaseStockee b;
    TZipEssai zip;
    b.Fichier()->SetChemin(FChemin, false);
    EXPECT_FALSE(b.Fichier()->AjouterAuZip(&zip)); // no file
    b.Stockee->CreerFichier(FChemin);
    b.Fichier()->Fermer();
    EXPECT_FALSE(b.Fichier()->AjouterAuZip(&zip)); // not open
    EXPECT_TRUE(zip.Nom.isEmpty());

    IPtr<IErreur> e;
    b.Fichier()->Ouvrir(GOF_LectureSeule, false, e);
    ASSERT_FALSE(e);
    EXPECT_TRUE(b.Fichier()->AjouterAuZip(&zip));
    EXPECT_EQ(zip.Nom, FChemin);
    EXPECT_FALSE(zip.AvecDossier);
    EXPECT_EQ(zip.Contenu, Lire(FChemin));
}

TEST_F(FichierNetBase, AppendedCommandsAndTheirFailures) {
    TBaseStockee b;
    b.Fichier()->SetChemin(FChemin, false);
    IPtr<IErreur> e;
    try {
        b.Fichier()->EcrireCommandes({QByteArray("CMD")}, e);
        FAIL() << "no open file";
    } catch (const EExceptionEcritureFichier& x) {
        ASSERT_TRUE(x.Resultat());
        EXPECT_EQ(x.Resultat()->Message(),
                  QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %1").arg(FChemin));
    }
    EXPECT_TRUE(b.Fichier()->EcrituresEnAttente()); // set in every case

    b.Stockee->CreerFichier(FChemin);
    const QByteArray image = Lire(FChemin);
    b.Fichier()->EcrireCommandes({QByteArray("un"), QByteArray("deux")}, e);
    EXPECT_TRUE(b.Fichier()->EcrituresEnAttente());
    b.Fichier()->Flush();
    EXPECT_FALSE(b.Fichier()->EcrituresEnAttente());
    EXPECT_EQ(Lire(FChemin), image + "undeux");
}

TEST_F(FichierNetBase, AnAppendCutShortByAFullDiskIsRemovedAgain) {
    TBaseStockee b;
    b.Stockee->CreerFichier(FChemin);
    const QByteArray image = Lire(FChemin);

    // The disk takes only a few more bytes, as a full disk does.
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit ancienne{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ancienne), 0);
    rlimit limite = ancienne;
    limite.rlim_cur = rlim_t(image.size() + 10);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool leve = false;
    try {
        IPtr<IErreur> e;
        b.Fichier()->EcrireCommandes({QByteArray(100, 'C')}, e);
    } catch (const EExceptionEcritureFichier&) {
        leve = true;
    }
    setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_TRUE(leve);
    EXPECT_EQ(Lire(FChemin), image);
    // The next append lands right after the last complete content.
    IPtr<IErreur> e;
    b.Fichier()->EcrireCommandes({QByteArray("suite")}, e);
    EXPECT_EQ(Lire(FChemin), image + "suite");
}

TEST_F(FichierNetBase, PartialSendingReachesEveryBlockOnce) {
    TBaseStockee b;
    IPtr<INetEnvoiPartiel> envoi = Supports<INetEnvoiPartiel>(b.Stockee->Fichier());
    ASSERT_TRUE(envoi);
    envoi->SetEnvoiPartiel(true);
    EXPECT_TRUE(envoi->GetEnvoiPartiel());
    for (TCustomNetDonnee* d : b.Fichier()->Donnees())
        EXPECT_TRUE(d->GetEnvoiPartiel()) << d->Nom().toStdString();
    envoi->SetEnvoiPartiel(false);
    for (TCustomNetDonnee* d : b.Fichier()->Donnees())
        EXPECT_FALSE(d->GetEnvoiPartiel()) << d->Nom().toStdString();
}

TEST_F(FichierNetBase, ProgressOneStepPerBlockAndPerSection) {
    TBaseStockee b;
    b.Fichier()->SetChemin(FChemin, false);
    IPtr<IErreur> e;
    b.Fichier()->Creer(GOF_LectureEcriture, e);
    ASSERT_FALSE(e);
    TProgressionEssai ecriture;
    b.Fichier()->Ecrire(nullptr, e, &ecriture);
    ASSERT_FALSE(e);
    EXPECT_EQ(ecriture.Position, 2);

    TBaseStockee relue(false);
    relue.Fichier()->SetChemin(FChemin, false);
    relue.Fichier()->Ouvrir(GOF_LectureSeule, false, e);
    ASSERT_FALSE(e);
    relue.Stockee->AjouterEtat(ENB_LectureFlux);
    TProgressionEssai lecture;
    QStringList classes;
    relue.Fichier()->Lire(classes, e, &lecture);
    EXPECT_FALSE(e);
    EXPECT_EQ(lecture.Maximum, 3); // two stored tables + 1
    EXPECT_EQ(lecture.Position, 2);
    EXPECT_EQ(relue.Base.Matieres->NombreArticles(), 1u);
}

TEST_F(FichierNetBase, ProductKindOfTheWritingClass) {
    TBaseStockee b;
    EXPECT_EQ(b.Fichier()->GenreProduitFormatter(), 7);
    TFichierNetBase* sansListe = Creer<TFichierNetBase>(b.Stockee, nullptr, QStringLiteral(".npr"));
    EXPECT_EQ(sansListe->GenreProduitFormatter(), 0);
    sansListe->Detruire();
}

TEST_F(FichierNetBase, TheOpenFileAnswersItsFormattersInterfacesAndCanBeCopied) {
    Poser(FChemin, QByteArray("0123456789"));
    TFichierReseau source(FChemin, false, false, false, GOF_LectureSeule);
    IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(source.Interface());
    ASSERT_TRUE(b);
    EXPECT_EQ(static_cast<IFormatter*>(b.get()), Supports<IFormatter>(source.Interface()).get());

    const QString cible = FDossier.filePath(QStringLiteral("copie.npr"));
    Poser(cible, QByteArray("un contenu plus long que la source"));
    {
        TFichierReseau copie(cible, false, true, true, GOF_LectureEcriture, source);
        EXPECT_EQ(copie.Flux()->Size(), 10);
        EXPECT_EQ(copie.Flux()->Position(), 0);
    }
    EXPECT_EQ(Lire(cible), QByteArray("0123456789"));
}

} // namespace
