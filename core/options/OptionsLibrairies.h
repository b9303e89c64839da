#pragma once
// Developer options of the libraries: traces, store checks, assertions,
// network and transfer settings.

#include "core/modules/Module.h"
#include "core/options/OptionsDynamiques.h"

#include <cstdint>

namespace vsm {

enum TypeOptionAssert : uint8_t { cAssertStd = 0, cAssertAsmInt3 = 1, cAssertDialogue = 2 };

struct TypeOptionsLibrairies {
    bool debug = false;
    struct {
        bool actif = false;
    } trace;
    struct {
        bool debugxi = false;
        bool decalagenumeros = false;
        bool verifximodifie = false;
        bool verifindexes = false;
        bool IgnoreCheckCurrent = true;
    } xi;
    struct {
        TypeOptionAssert asm_int_3 = cAssertStd;
    } assertions;
    struct {
        bool affichageTrace = false;
        bool verificationpostlecture = false;
        bool boitechecktransactionclient = false;
    } netbase;
    struct {
        bool coutVerificateurs = false;
    } database;
    struct {
        bool tracer = false;
        bool tracerpileappel = false;
        int32_t profondeurpileappels = -1;
    } resultatbase;
    struct {
        bool TracesThreadEcoute = false;
        bool ActiverKeepAlive = true;
    } serveurhttp;
    struct {
        uint32_t TaillePaquetsFlux = 64;
        uint32_t TraceChargementBase = 0;
        bool TraceEvenementsCommunication = false;
    } reseau;
    struct {
        bool CalculEmpreinteFluxComplet = false;
        bool TraceCalculFluxMinimal = false;
    } GestionTransfertFlux;
    struct {
        bool VerifierComptageReference = false;
    } Extensions;
};

// The options in force, and the constant defaults they start from.
TypeOptionsLibrairies& OptionsLibrairies();
const TypeOptionsLibrairies& OptionsLibrairiesDefaut();
const TDeclarationOptions& DeclarationOptionsLibrairies();

// Copies the defaults into the options at start.
extern const TModule ModuleOptionsLibrairies;

} // namespace vsm
