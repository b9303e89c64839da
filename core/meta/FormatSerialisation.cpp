#include "core/meta/FormatSerialisation.h"

#include "core/meta/ListeMetaInfo.h"
#include "platform/rtl/Exceptions.h"

namespace vsm {

namespace {

[[noreturn]] void Abstrait() { throw EAbstractError(QStringLiteral("Erreur abstraite")); }

void CustomSerialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) { Abstrait(); }
void CustomDeserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) { Abstrait(); }

void CompletSerialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSComplet> i = Supports<IFSComplet>(AObjet))
        i->Serialiser(AFormatter, AFormat);
}
void CompletDeserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSComplet> i = Supports<IFSComplet>(AObjet))
        i->Deserialiser(AFormatter, AFormat);
}

void TraceSerialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSTraceInfoInvocation> i = Supports<IFSTraceInfoInvocation>(AObjet))
        i->TracerInfoInvocation(AFormatter, AFormat);
    else
        CompletSerialiser(AFormat, AObjet, AFormatter);
}
void TraceDeserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {}

void TailleSerialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSJustePourTailleMemoire> i = Supports<IFSJustePourTailleMemoire>(AObjet))
        i->SerialiserJustePourTailleMemoire(AFormatter, AFormat);
    else
        CompletSerialiser(AFormat, AObjet, AFormatter);
}
void TailleDeserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSJustePourTailleMemoire> i = Supports<IFSJustePourTailleMemoire>(AObjet))
        i->DeserialiserJustePourTailleMemoire(AFormatter, AFormat);
    else
        CompletDeserialiser(AFormat, AObjet, AFormatter);
}

void ElementsSerialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSElements> i = Supports<IFSElements>(AObjet))
        i->SerialiserElements(AFormatter, AFormat);
    else
        CompletSerialiser(AFormat, AObjet, AFormatter);
}
void ElementsDeserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (IPtr<IFSElements> i = Supports<IFSElements>(AObjet))
        i->DeserialiserElements(AFormatter, AFormat);
    else
        CompletDeserialiser(AFormat, AObjet, AFormatter);
}

} // namespace

constinit const TInfoFormatSerialisation TCustomFormatSerialisation = {
    {"TCustomFormatSerialisation", &ClasseTObjetInterfacable}, &CustomSerialiser, &CustomDeserialiser};
constinit const TInfoFormatSerialisation TFSComplet = {
    {"TFSComplet", &TCustomFormatSerialisation}, &CompletSerialiser, &CompletDeserialiser};
constinit const TInfoFormatSerialisation TFSTraceInfoInvocation = {
    {"TFSTraceInfoInvocation", &TFSComplet}, &TraceSerialiser, &TraceDeserialiser};
constinit const TInfoFormatSerialisation TFSJustePourTailleMemoire = {
    {"TFSJustePourTailleMemoire", &TFSComplet}, &TailleSerialiser, &TailleDeserialiser};
constinit const TInfoFormatSerialisation TFSElements = {
    {"TFSElements", &TFSComplet}, &ElementsSerialiser, &ElementsDeserialiser};

void Serialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (!AFormat || !AFormat->Serialiser)
        Abstrait();
    AFormat->Serialiser(AFormat, AObjet, AFormatter);
}

void Deserialiser(TypeClasseFormatSerialisation AFormat, IInterface* AObjet, IFormatter* AFormatter) {
    if (!AFormat || !AFormat->Deserialiser)
        Abstrait();
    AFormat->Deserialiser(AFormat, AObjet, AFormatter);
}

void DeclarerFormatsSerialisation() {
    for (TypeClasseFormatSerialisation f :
         {&TFSComplet, &TFSTraceInfoInvocation, &TFSJustePourTailleMemoire, &TFSElements})
        TSingletonMetaInfo::GetMetaInfoClasse(f);
}

} // namespace vsm
