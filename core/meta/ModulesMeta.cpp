#include "core/meta/ModulesMeta.h"

#include "core/meta/FormatSerialisation.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/meta/ResultatBase.h"

namespace vsm {

namespace {

TCompteurModule gFSComplet, gFSTrace, gFSTaille, gFSElements, gResultats;

template <TCompteurModule* Compteur, const char* Nom, const TInfoFormatSerialisation* Format>
void InitialiserFormat() {
    if (Compteur->Initialiser()) {
        AnnoncerInitialisation(Nom);
        TSingletonMetaInfo::GetMetaInfoClasse(Format);
    }
}

template <TCompteurModule* Compteur, const char* Nom>
void Finaliser() {
    if (Compteur->Finaliser())
        AnnoncerFinalisation(Nom);
}

constexpr char NomFSComplet[] = "FSComplet";
constexpr char NomFSTrace[] = "FSTraceInfoInvocation";
constexpr char NomFSTaille[] = "FSJustePourTailleMemoire";
constexpr char NomFSElements[] = "FSElements";
constexpr char NomResultats[] = "Resultat";

void InitialiserResultats() {
    if (gResultats.Initialiser()) {
        AnnoncerInitialisation(NomResultats);
        DeclarerClassesResultats();
    }
}

} // namespace

const TModule ModuleFSComplet = {NomFSComplet, &InitialiserFormat<&gFSComplet, NomFSComplet, &TFSComplet>,
                                 &Finaliser<&gFSComplet, NomFSComplet>};
const TModule ModuleFSTraceInfoInvocation = {
    NomFSTrace, &InitialiserFormat<&gFSTrace, NomFSTrace, &TFSTraceInfoInvocation>, &Finaliser<&gFSTrace, NomFSTrace>};
const TModule ModuleFSJustePourTailleMemoire = {NomFSTaille,
                                                &InitialiserFormat<&gFSTaille, NomFSTaille, &TFSJustePourTailleMemoire>,
                                                &Finaliser<&gFSTaille, NomFSTaille>};
const TModule ModuleFSElements = {NomFSElements, &InitialiserFormat<&gFSElements, NomFSElements, &TFSElements>,
                                  &Finaliser<&gFSElements, NomFSElements>};
const TModule ModuleResultats = {NomResultats, &InitialiserResultats, &Finaliser<&gResultats, NomResultats>};

} // namespace vsm
