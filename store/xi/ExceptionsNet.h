#pragma once
// Failures of the persistence layer: stored tables, the stored base, the base
// file and the command files. Each carries a result that describes the failure
// and, being serialisable, crosses from a server to its client with its class.

#include "core/meta/Resultat.h"
#include "core/options/Version.h"

namespace vsm {

class EExceptionNet : public EResultat {
    VSM_EXCEPTION_SERIALISABLE(EExceptionNet)
public:
    using EResultat::EResultat;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)

#define VSM_EXCEPTION_NET(EName, EBase)                                                                                \
    class EName : public EBase {                                                                                       \
        VSM_EXCEPTION_SERIALISABLE(EName)                                                                              \
    public:                                                                                                            \
        using EBase::EBase;                                                                                            \
    };                                                                                                                 \
    VSM_DEFINIR_EXCEPTION_SERIALISABLE(EName, EBase)

// The user gave up during an opening or a save.
VSM_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
// A header, a command, a table count or a datum's size did not read back.
VSM_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
// The write to the disc itself failed (flush, reopening the file).
VSM_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
VSM_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
// An article read from a file is refused; its creation is cancelled and the reading goes on.
VSM_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet)
// A file lock was not obtained; the result is the lock result.
VSM_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
// A check after reading refused the base (its password check failed).
VSM_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)
VSM_EXCEPTION_NET(EExceptionControlePreEcriture, EExceptionNet)

#undef VSM_EXCEPTION_NET

// Marks a failure after which a server must stop.
struct IArretServeurNecessaire : IInterface {
    static constexpr TGUID IID = "{7F7FEDFF-AD46-4CB3-AB30-DC0B1BCB3186}"_guid;
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public IArretServeurNecessaire {
    VSM_INTERFACES(EExceptionNet, IArretServeurNecessaire)
    VSM_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire)
public:
    using EExceptionNet::EExceptionNet;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionNet)

enum TypeCauseAbandonLecture : uint8_t {
    PasDErreur = 0,
    VersionUlterieure = 1,
    ResterSilencieux = 2,
    CausePreRenseignee = 3,
    ErreurInconnue = 4,
};

// The reading of a base is abandoned, with a title and message for the user.
class EExceptionAbandonLecture : public EExceptionNet {
    VSM_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture)
public:
    explicit EExceptionAbandonLecture(TypeCauseAbandonLecture ACause = ErreurInconnue,
                                      IPtr<IResultat> AErreur = nullptr);

    void AffecterMessageEtTitre(const QString& AMessage, const QString& ATitre);
    // Fills the title and message from the cause.
    virtual void DeterminerMessageEtTitreSelonCause();

    TypeCauseAbandonLecture Cause() const { return FCause; }
    const QString& Titre() const { return FTitre; }

protected:
    void SetTitre(const QString& ATitre) { FTitre = ATitre; }

private:
    TypeCauseAbandonLecture FCause;
    QString FTitre;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet)

// The base was written by a later version of the program.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
    VSM_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure)
public:
    EExceptionAbandonLectureVersionUlterieure() : EExceptionAbandonLecture(VersionUlterieure) {}
    EExceptionAbandonLectureVersionUlterieure(const TypeVersion& AVersionLue, IPtr<IResultat> AErreur,
                                              bool ACommandeMAJ, const QString& AURLSiteWeb);

    void DeterminerMessageEtTitreSelonCause() override;

    const TypeVersion& VersionLue() const { return FVersionLue; }
    const QString& URLSiteWeb() const { return FURLSiteWeb; }
    bool CommandeMAJ() const { return FCommandeMAJ; }

private:
    TypeVersion FVersionLue;
    QString FURLSiteWeb;
    bool FCommandeMAJ = false;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)

// What the later-version message needs of the application information: the
// product's display name and the text of a version. The application installs
// its own; without one the name is empty and a version reads "1.2.3".
struct TypeInformationsProduitXi {
    QString (*NomProduit)() = nullptr;
    QString (*TexteVersion)(const TypeVersion& AVersion) = nullptr;
};
void PoserInformationsProduitXi(const TypeInformationsProduitXi& AInformations);

} // namespace vsm
