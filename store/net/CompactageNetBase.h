#pragma once
// The compaction of a base file whose command sections the program cannot
// replay: an external conversion library turns the whole file image into one
// of the current layout; the former content is kept as a "_CMD<n>.bak" copy
// beside the base, then the base file is replaced by the converted image.
//
// Conversion libraries are shared objects named "ConvBase*.so" and are loaded
// only from the program's own folder: a library named on the command line
// ("DllConvBase") that lies anywhere else is refused, so that no argument can
// make the program run code from an arbitrary place. Each exports, with the C
// calling convention:
//   bool    VersionEstGeree(int32_t AGenreProduit, int32_t AV1, int32_t AV2, int32_t AV3, int32_t AV4);
//   int32_t Convertir(const void* AImage, int64_t ATaille, void** AConverti, int32_t* ATailleConvertie);
//   void    LibererMemoire(void* AConverti);
// Convertir answers non-zero on success; the converted image belongs to the
// library, which frees it in LibererMemoire.

#include "core/objects/ObjetInterfacable.h"
#include "store/net/I_CompactageNetBase.h"

#include <QtCore/QStringList>

#include <memory>

namespace vsm {

// One loaded conversion library; unloaded when destroyed.
class TBibliothequeConversion {
public:
    using TVersionEstGeree = bool (*)(int32_t, int32_t, int32_t, int32_t, int32_t);
    using TConvertir = int32_t (*)(const void*, int64_t, void**, int32_t*);
    using TLibererMemoire = void (*)(void*);

    virtual ~TBibliothequeConversion();

    // Null when the library does not export it.
    TVersionEstGeree VersionEstGeree = nullptr;
    TConvertir Convertir = nullptr;
    TLibererMemoire LibererMemoire = nullptr;
};

class TCompactageNetBase : public TObjetInterfacable, public ICompactageNetBase {
    VSM_INTERFACES(TObjetInterfacable, ICompactageNetBase)
public:
    // The pattern of the conversion libraries in the program's folder.
    static constexpr const char* MotifBibliotheques = "ConvBase*.so";
    // The backup names tried ("_CMD", "_CMD1" ... "_CMD<max>") before giving up.
    static constexpr int NombreMaxSauvegardes = 1000;

    // AVersionProgramme: the program's current version, named in the refusal.
    // ADossierProgramme: the folder libraries are loaded from; empty: the
    // folder of the running program.
    explicit TCompactageNetBase(const TypeVersion& AVersionProgramme, const QString& ADossierProgramme = QString());

    // EExceptionAbandonLecture (CausePreRenseignee) when no library accepts the
    // base or when "DllConvBase" names a library outside the program's folder;
    // EExceptionAbandonLecture (ErreurInconnue) when the conversion, the backup
    // or the rewrite fails (the base file is then as it was).
    bool Compacter(const QString& AChemin, uint8_t AGenreProduit, IProgression* AProgression,
                   const TypeVersion& AVersionFichier) override;

    const QString& DossierProgramme() const { return FDossierProgramme; }
    // The libraries tried, in order: those of the program's folder (by name),
    // then the one the command line gives. Raises for a library outside the folder.
    QStringList Candidats();
    // The first free backup name of a base file ("<name>_CMD.bak", "<name>_CMD1.bak" ...), empty when none is free.
    static QString CheminSauvegarde(const QString& ACheminBase);

    // The folder of the running program.
    static QString DossierDuProgramme();

protected:
    // The library at that path with its entry points, or null when it cannot be loaded.
    virtual std::unique_ptr<TBibliothequeConversion> Charger(const QString& AChemin);
    // The value of "DllConvBase" on the command line; false when absent.
    virtual bool CheminDllConvBase(QString& AChemin);
    // How a version is named in the messages: its application name and numbers.
    virtual QString TexteVersion(const TypeVersion& AVersion);

private:
    // Whether AChemin, links resolved, is a file of the program's folder.
    bool DansDossierProgramme(const QString& AChemin) const;
    bool Convertir(TBibliothequeConversion& ABibliotheque, const QString& AChemin, IProgression* AProgression);

    TypeVersion FVersionProgramme;
    QString FDossierProgramme;
};

} // namespace vsm
