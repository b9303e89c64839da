#pragma once
// The scheduled work around a base. TParametresTachesAutoCP, common to the
// products, holds the automatic archiving and backup of the base;
// TParametresTachesAuto adds the tasks a school base shares with the
// timetable product and the exchange tools. Most of those exist twice, chosen
// by a client-server flag ("CS"): one copy for the client-server installation
// (true) and one for the local settings (false).
//
// The archiving and backup records also have a machine copy, kept by the
// stored block, which follows each change only while the link reports the
// base's mode flag clear.

#include "model/settings/ParametresBaseAmbSimples.h"
#include "model/settings/Type_ParametresArchivage.h"
#include "model/settings/Type_ParametresLectureAutoTev.h"
#include "model/settings/Type_ParametresSauvegarde.h"
#include "model/settings/Type_TachesAuto.h"

#include <array>

namespace vsm {

struct TypeVersion;

// A service that gives the default folder of an automatic task ("ARCHIVAGE",
// "SAUVEGARDE"); an empty answer leaves the folder of the base file. This
// edition registers none.
struct IDossierTacheParDefaut : IInterface {
    static constexpr TGUID IID = "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}"_guid;
    virtual QString DossierTacheParDefaut(const QString& AGenre) = 0;
};

class TParametresTachesAutoCP : public TParametresBaseAmbSimples {
public:
    enum : uint32_t { cIndexArchivage = 5, cIndexSauvegarde = 6 };

    TParametresTachesAutoCP() { InitialiserTachesCP(); }

    // Archiving and backup defaults, through their setters.
    void Initialiser() override { InitialiserTachesCP(); }
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    const TypeParametresArchivage& Archivage() const { return FArchivage; }
    const TypeParametresSauvegarde& Sauvegarde() const { return FSauvegarde; }
    // Group setters ("PARCHIVAGECP" / "PSAUVEGARDECP" published with the
    // record). Nothing happens while the common option that forbids changing
    // the backup settings is set on a base whose mode flag is set. The change
    // is recorded forced, whatever SansJournalisation answers.
    void SetArchivage(const TypeParametresArchivage& AValeur);
    void SetSauvegarde(const TypeParametresSauvegarde& AValeur);

    // The machine copy, read and written by the stored block (plain assignments).
    const TypeParametresArchivage& ArchivageMachine() const { return FArchivageMachine; }
    const TypeParametresSauvegarde& SauvegardeMachine() const { return FSauvegardeMachine; }
    void SetArchivageMachine(const TypeParametresArchivage& AValeur) { FArchivageMachine = AValeur; }
    void SetSauvegardeMachine(const TypeParametresSauvegarde& AValeur) { FSauvegardeMachine = AValeur; }

    // ADirectory joined with "Sauvegardes_" (or "Archives_") and the base
    // file's name without its extension; empty when the base has no file.
    QString RepertoireSauvegardeParDefaut(const QString& ADirectory);
    QString RepertoireArchivageParDefaut(const QString& ADirectory);
    // For "ARCHIVAGE" or "SAUVEGARDE", the non-empty answer of the registered
    // default-folder service; otherwise the folder of the base file (with its
    // final separator; empty when the base has no file).
    QString DossierTacheParDefaut(const QString& AGenre);

protected:
    // The persistence link's view of the base.
    QString NomFichierBase() const;
    QString DossierFichierBase() const;
    bool DrapeauModeBase() const;

private:
    void InitialiserTachesCP();
    bool ChangementInterdit() const;

    TypeParametresArchivage FArchivage;
    TypeParametresSauvegarde FSauvegarde;
    TypeParametresArchivage FArchivageMachine;
    TypeParametresSauvegarde FSauvegardeMachine;
};

class TParametresTachesAuto : public TParametresTachesAutoCP {
public:
    enum : uint32_t {
        cIndexExportKorvane = 0,
        cIndexSauvegardeTEV = 1,
        cIndexCompteurSauvegardeTEV = 3,
        cIndexArchivageTEV = 4,
        cIndexExportSocleEnt = 7,
        cIndexLectureAutoTev = 8,
        cIndexInfoExportCasIdProduit = 9,
        cIndexParametresExportAutoICal = 10,
    };

    TParametresTachesAuto() { InitialiserTaches(); }

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // ACS: the client-server copy (true) or the local one (false).
    const TypeParametresSauvegarde& SauvegardeTEV(bool ACS) const { return FSauvegardeTEV[ACS]; }
    const TypeArchivageAutomatiqueTEV& ArchivageTEV(bool ACS) const { return FArchivageTEV[ACS]; }
    const TypeParametresExportAutoKv& ExportKorvane(bool ACS) const { return FExportKorvane[ACS]; }
    const TypeParametresExportAutoKv& ExportSocleEnt(bool ACS) const { return FExportSocleEnt[ACS]; }
    const TypeParametresLectureAutoTev& LectureAutoTev() const { return FLectureAutoTev; }
    const TypeInfoExportCasIdProduit& InfoExportCasIdProduit() const { return FInfoExportCasIdProduit; }
    // Only the first five kinds are kept; another kind gives the defaults.
    TypeParametresExportAutoICal GetParametresExportAutoICal(TypeExportAutoICal ATypeExportICAL) const;

    // The group of the chosen copy; "CS" always goes in the list, and the
    // change counts only when another member differs. Each publishes its
    // name with ACS as argument.
    void SetExportKorvane(bool ACS, const TypeParametresExportAutoKv& AValeur);
    void SetExportSocleEnt(bool ACS, const TypeParametresExportAutoKv& AValeur);
    void SetSauvegardeTEV(bool ACS, const TypeParametresSauvegarde& AValeur);
    void SetArchivageTEV(bool ACS, const TypeArchivageAutomatiqueTEV& AValeur);
    // "CS" and "CD", published "PCPTRSAUVEGARDETEV".
    void SetCompteurSauvegardeTEV(bool ACS, int32_t ACompteur);
    // Group setter recorded forced; nothing published.
    void SetLectureAutoTev(const TypeParametresLectureAutoTev& AValeur);
    void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur);
    // The group of one kind, its members named with the kind's ordinal;
    // "PEXPICAL" published with the kind. Another kind than the first five
    // is ignored.
    void SetParametresExportAutoICal(TypeExportAutoICal ATypeExportICAL, const TypeParametresExportAutoICal& AValeur);

    // The folders of the timetable product. The defaults (used when older
    // layouts are converted) are in the program's data folder; the others read
    // the product's executable folder in the current user's registry, and are
    // empty when it holds none.
    static QString DossierSauvegardesTevParDefaut();
    static QString DossierArchivesTevParDefaut();
    static QString DossierSauvegardesTev(const TypeVersion& AVersion, bool AServeur);
    static QString DossierArchivesTev(const TypeVersion& AVersion, bool AServeur);

    // The value names of the generation dates of LectureAutoTev, "DG0" to "DG8".
    static QString NomDateGenerationTev(int AIndex);

private:
    void InitialiserTaches();
    void ChangerExport(uint32_t AIndex, const QString& ANotification, std::array<TypeParametresExportAutoKv, 2>& AChamp,
                       bool ACS, const TypeParametresExportAutoKv& AValeur);
    void RejouerExport(uint32_t AIndex, const TDictionnaireParametres& AParametres);

    std::array<TypeParametresSauvegarde, 2> FSauvegardeTEV;
    std::array<TypeArchivageAutomatiqueTEV, 2> FArchivageTEV;
    std::array<TypeParametresExportAutoKv, 2> FExportKorvane;
    std::array<TypeParametresExportAutoKv, 2> FExportSocleEnt;
    TypeParametresLectureAutoTev FLectureAutoTev;
    TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
    std::array<TypeParametresExportAutoICal, cNbExportsAutoICal> FParametresExportAutoICal;
};

} // namespace vsm
