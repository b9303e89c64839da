#pragma once
// Developer options of the school-life product line.

#include "core/modules/Module.h"
#include "core/options/OptionsDynamiques.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

enum TypeParametreGroupeDEleve : uint8_t { PRGE_ConserverRelationGroupeEleve = 0 };
// A set of TypeParametreGroupeDEleve: bit n for member n.
using TypeParametresGroupeDEleve = uint8_t;

enum TypeActivationVerificateur : uint8_t {
    TAV_ActifSurTouteVerificationBase = 0,
    TAV_ActifEnVerificationManuelle = 1,
    TAV_Inactif = 2,
};

struct TypeOptionsAmberon {
    bool debug = false;
    bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
    struct {
        bool Commun = false;
    } ImportSconet;
    TypeParametresGroupeDEleve GroupesDEleves = 0;
    bool LireOldDomaineCoursKorvane = false;
    bool PasDAbsencesSurSemainesFeriees = false;
    TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
    bool FicheEleveCommune = true;
    struct {
        bool aveccommentairedomaine = false;
    } exportxmlversent;
    struct {
        bool exporterfluxdansfichiers = false;
        QString dossierexport = QStringLiteral("/tmp/exportflux");
        bool utiliserurldetest = false;
        QString urltest = QStringLiteral("https://test.invalid/durirorovuvada");
    } durirorovuvada;
};

TypeOptionsAmberon& OptionsAmberon();
const TypeOptionsAmberon& OptionsAmberonDefaut();
const TDeclarationOptions& DeclarationOptionsAmberon();

extern const TModule ModuleOptionsAmberon;

} // namespace vsm
