#pragma once
// The records of the automatic tasks a school base shares with the timetable
// product and the exchange tools: archives of the timetable product, the
// automatic exports (to the grades product, to the digital workspace, as
// iCalendar files) and the export of identifiers to a partner.

#include "core/calendar/Duree.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// ---------------------------------------------------------------- archives

enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
inline constexpr int cNbOptionsArchivage = 3;
// Bit i for the option of ordinal i; one byte.
using TypeOptionsArchivage = uint8_t;

class TMethodesOptionsArchivage {
public:
    static uint32_t EnsembleEnCardinal(TypeOptionsArchivage AEnsemble) { return AEnsemble & 0xFFu; }
    static TypeOptionsArchivage CardinalEnEnsemble(uint32_t AValeur) { return TypeOptionsArchivage(AValeur & 0xFFu); }
    static TypeOptionsArchivage Singleton(TypeOptionArchivage AOption) { return TypeOptionsArchivage(1u << AOption); }
    static bool Contient(TypeOptionsArchivage AEnsemble, TypeOptionArchivage AOption) {
        return AOption < cNbOptionsArchivage && (AEnsemble >> AOption & 1u) != 0;
    }
};

struct TypeArchivageAutomatiqueTEV {
    bool Activation = false;
    TypeOptionsArchivage OptionsArchivage = 0;
    uint32_t HeureArchivage = 0; // minutes after midnight
    QString Repertoire;
    uint32_t NombreMax = 0;
    bool operator==(const TypeArchivageAutomatiqueTEV&) const = default;
};

// ----------------------------------------------------------------- exports

enum TypeModificationExportAutoKv : uint8_t { MEAKv_TEV, MEAKv_ABS, MEAKv_GAEV };
inline constexpr int cNbModificationsExportAutoKv = 3;
using TypeModificationsExportAutoKv = uint8_t;
inline constexpr TypeModificationsExportAutoKv cToutesModificationsExportAutoKv = 0x07;

class TMethodesModificationsExportAutoKv {
public:
    static uint32_t EnsembleEnCardinal(TypeModificationsExportAutoKv AEnsemble) { return AEnsemble & 0xFFu; }
    static TypeModificationsExportAutoKv CardinalEnEnsemble(uint32_t AValeur) {
        return TypeModificationsExportAutoKv(AValeur & 0xFFu);
    }
    static bool Contient(TypeModificationsExportAutoKv AEnsemble, TypeModificationExportAutoKv AModification) {
        return AModification < cNbModificationsExportAutoKv && (AEnsemble >> AModification & 1u) != 0;
    }
};

// The automatic export to the grades product, and the same layout for the
// export to the digital workspace.
struct TypeParametresExportAutoKv {
    bool Activer = false;
    TypeModificationsExportAutoKv TypeModif = 0;
    bool ExportOnSave = false;
    bool ExportPourTousEtabs = false;
    uint32_t HeureExport = 0; // minutes after midnight
    bool HeureFixe = false;
    TypeDuree PeriodeExport;
    bool operator==(const TypeParametresExportAutoKv& A) const {
        return Activer == A.Activer && TypeModif == A.TypeModif && ExportOnSave == A.ExportOnSave &&
               ExportPourTousEtabs == A.ExportPourTousEtabs && HeureExport == A.HeureExport &&
               HeureFixe == A.HeureFixe && PeriodeExport.FValeur == A.PeriodeExport.FValeur;
    }
};

// ------------------------------------------------- identifiers to a partner

enum TypeDestExportCasIdProduit : uint8_t { DEIP_Aucun, DEIP_Kosmos };

struct TypeInfoExportCasIdProduit {
    bool RechercheParIdProduit = false;
    TypeDestExportCasIdProduit Destinataire = DEIP_Aucun;
    QString CodeRapprochement;
    QString UrlExport;
    bool ExportAutoActif = false;
    bool operator==(const TypeInfoExportCasIdProduit&) const = default;

    // The first fault of the settings as an error text; empty when valid.
    QString VerifierInfoExportCasIdProduit(const QString& ANumeroEtablissement) const;
};

// -------------------------------------------------------------- iCalendar

enum TypeExportICal : uint8_t {
    teiCal_Prof,
    teiCal_Classe,
    teiCal_Groupe,
    teiCal_Eleve,
    teiCal_Salle,
    teiCal_Conseil,
    teiCal_RencontreResp,
    teiCal_RencontreProf
};
// The kinds of timetable exported automatically: the first five.
using TypeExportAutoICal = TypeExportICal;
inline constexpr int cNbExportsAutoICal = 5;

struct TypeParametresExportAutoICal {
    bool Activer = false;
    bool ExportOnSave = false;
    bool HeureFixe = false;
    uint32_t HeureExport = 0; // minutes after midnight
    TypeDuree PeriodeExport;
    bool operator==(const TypeParametresExportAutoICal& A) const {
        return Activer == A.Activer && ExportOnSave == A.ExportOnSave && HeureFixe == A.HeureFixe &&
               HeureExport == A.HeureExport && PeriodeExport.FValeur == A.PeriodeExport.FValeur;
    }
};

} // namespace vsm
