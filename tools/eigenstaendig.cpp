// A compiler plugin of the test build: every source file of the tree compiles on its own.
//
// The libraries and test programs are built in unity batches: one translation unit includes
// sixteen .cpp files one after the other. A file of such a batch also sees what the files before
// it included, declared in their anonymous namespaces or opened with "using namespace", so a
// missing include goes unnoticed until the batches are cut otherwise. Compiling every file once
// more on its own would cost as much as the whole build again; this plugin runs inside the batch's
// own compilation instead and checks that everything a file names is reachable through its own
// includes:
// - every declaration, type, template and macro that a file of the tree names is declared (or,
//   where a member is used, defined) in the file itself or in a file it includes, directly or
//   through other files, as the preprocessor saw its #include lines (those that #pragma once
//   skipped count too);
// - a name of a namespace of the tree that a file names without its namespace is reached from
//   inside that namespace, through a call that may find it by its arguments, or through a
//   "using" that the file itself reaches.
// A header is held to the same rule on its own: what it names, it includes. Files outside the
// tree (Qt, the standard library, gtest, the generated files of the build folder) are taken as
// given, but for one thing: where a file needs the definition of a class of Qt (a member used
// through an object of it, an object of it made, held or derived from), the Qt header that
// defines the class is reached from the file's includes. The batches take Qt from a precompiled
// header whose own includes the preprocessor does not see again, so Qt's headers are followed
// by the #include lines of their text (every one, whatever #if stands around it). A finding is a
// compile error at the place that names the declaration.
//
// Loaded by the test build with -fplugin (cmake/eigenstaendig.cmake); its arguments:
//   -fplugin-arg-eigenstaendig-quelle=<source tree>  the tree whose files are checked
//   -fplugin-arg-eigenstaendig-bau=<build folder>    a folder inside it that is not checked
#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/DeclCXX.h>
#include <clang/AST/RecursiveASTVisitor.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendPluginRegistry.h>
#include <clang/Lex/HeaderSearchOptions.h>
#include <clang/Lex/MacroInfo.h>
#include <clang/Lex/PPCallbacks.h>
#include <clang/Lex/Preprocessor.h>
#include <llvm/ADT/DenseMap.h>
#include <llvm/ADT/DenseSet.h>
#include <llvm/ADT/SmallVector.h>
#include <llvm/Support/MemoryBuffer.h>
#include <llvm/Support/Path.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace clang;

namespace {

using Datei = const FileEntry*;
using Dateimenge = llvm::DenseSet<Datei>;

// What the preprocessor and the parser saw of the translation unit.
struct Einheit {
    const SourceManager* sm = nullptr;
    FileManager* fm = nullptr;
    // The include path, where Qt's headers are looked up by their #include lines.
    std::vector<std::string> suchpfade;
    llvm::DenseMap<Datei, bool> qt;
    llvm::DenseMap<Datei, llvm::SmallVector<Datei, 16>> qt_einbindungen;
    llvm::DenseMap<Datei, std::unique_ptr<Dateimenge>> qt_huellen;
    std::string quelle;  // the tree, ending in "/"
    std::string bau;     // the build folder inside it, ending in "/", or empty
    // Every #include line: the file that holds it and the file it names.
    llvm::DenseMap<Datei, llvm::SmallVector<Datei, 8>> einbindungen;
    llvm::DenseMap<Datei, bool> eigene;
    llvm::DenseMap<Datei, std::unique_ptr<Dateimenge>> huellen;
    // The "using namespace" lines of the tree's files: the file and the namespace they open.
    std::vector<std::pair<Datei, const DeclContext*>> richtungen;
    // Macros of the tree's files expanded: where the name stands, where the macro is defined.
    struct Makro {
        SourceLocation ort;
        Datei bei;
        Datei definiert;
        std::string name;
    };
    std::vector<Makro> makros;

    // A file of the tree, not of its build folder.
    bool eigen(Datei d) {
        if (!d) return false;
        auto it = eigene.find(d);
        if (it != eigene.end()) return it->second;
        llvm::StringRef name = d->tryGetRealPathName();
        if (name.empty()) name = d->getName();
        const bool e = name.startswith(quelle) && (bau.empty() || !name.startswith(bau));
        eigene[d] = e;
        return e;
    }

    // The file a location stands in: where it is written when that is a file of the tree (the
    // body of one of its macros), otherwise where the macro that made it is used.
    Datei datei_von(SourceLocation ort) {
        if (ort.isInvalid()) return nullptr;
        if (Datei d = sm->getFileEntryForID(sm->getFileID(sm->getSpellingLoc(ort))); eigen(d)) return d;
        return sm->getFileEntryForID(sm->getFileID(sm->getExpansionLoc(ort)));
    }

    // The files a file includes, directly or through others.
    const Dateimenge& huelle(Datei d) {
        auto& h = huellen[d];
        if (h) return *h;
        h = std::make_unique<Dateimenge>();
        std::vector<Datei> offen{d};
        while (!offen.empty()) {
            const Datei x = offen.back();
            offen.pop_back();
            auto it = einbindungen.find(x);
            if (it == einbindungen.end()) continue;
            for (Datei y : it->second)
                if (h->insert(y).second) offen.push_back(y);
        }
        return *h;
    }

    bool erreicht(Datei von, Datei ziel) {
        if (!ziel || von == ziel || !eigen(ziel)) return true;
        return huelle(von).contains(ziel);
    }

    // A header of Qt.
    bool qt_kopf(Datei d) {
        if (!d || eigen(d)) return false;
        auto it = qt.find(d);
        if (it != qt.end()) return it->second;
        llvm::StringRef name = d->tryGetRealPathName();
        if (name.empty()) name = d->getName();
        const bool q = name.contains("/qt6/") || name.contains("/Qt");
        qt[d] = q;
        return q;
    }

    // The files a header of Qt names in its #include lines, found beside it or along the path.
    llvm::SmallVector<Datei, 16> qt_direkt(Datei d) {
        if (auto it = qt_einbindungen.find(d); it != qt_einbindungen.end()) return it->second;
        llvm::SmallVector<Datei, 16> gefunden;
        llvm::StringRef pfad = d->tryGetRealPathName();
        if (pfad.empty()) pfad = d->getName();
        const llvm::StringRef ordner = llvm::sys::path::parent_path(pfad);
        if (auto puffer = fm->getBufferForFile(d)) {
            llvm::StringRef rest = (*puffer)->getBuffer();
            while (!rest.empty()) {
                auto [zeile, weiter] = rest.split('\n');
                rest = weiter;
                zeile = zeile.ltrim();
                if (!zeile.consume_front("#")) continue;
                zeile = zeile.ltrim();
                if (!zeile.consume_front("include")) continue;
                zeile = zeile.ltrim();
                if (zeile.size() < 2 || (zeile[0] != '<' && zeile[0] != '"')) continue;
                const bool spitz = zeile[0] == '<';
                const llvm::StringRef name =
                    zeile.drop_front().take_until([spitz](char c) { return c == (spitz ? '>' : '"'); });
                auto finden = [this](llvm::StringRef in, llvm::StringRef n) -> Datei {
                    llvm::SmallString<256> voll(in);
                    llvm::sys::path::append(voll, n);
                    auto f = fm->getFile(voll);
                    return f ? *f : nullptr;
                };
                Datei x = spitz ? nullptr : finden(ordner, name);
                for (const std::string& s : suchpfade) {
                    if (x) break;
                    x = finden(s, name);
                }
                if (x) gefunden.push_back(x);
            }
        }
        qt_einbindungen[d] = gefunden;
        return gefunden;
    }

    // The definition of a class of Qt in ziel is reached from von: through the files of the tree
    // von includes, as the preprocessor saw them, and on through the text of Qt's headers.
    bool qt_erreicht(Datei von, Datei ziel) {
        if (!ziel || !qt_kopf(ziel)) return true;
        auto& h = qt_huellen[von];
        if (!h) {
            h = std::make_unique<Dateimenge>();
            std::vector<Datei> offen{von};
            while (!offen.empty()) {
                const Datei x = offen.back();
                offen.pop_back();
                llvm::SmallVector<Datei, 16> naechste;
                if (eigen(x)) {
                    if (auto it = einbindungen.find(x); it != einbindungen.end())
                        naechste.assign(it->second.begin(), it->second.end());
                } else if (qt_kopf(x)) {
                    naechste = qt_direkt(x);
                }
                for (Datei y : naechste)
                    if (h->insert(y).second) offen.push_back(y);
            }
        }
        return h->contains(ziel);
    }
};

class Einbindungsbeobachter : public PPCallbacks {
public:
    Einbindungsbeobachter(Einheit& e, const SourceManager& sm) : e_(e), sm_(sm) {}

    void InclusionDirective(SourceLocation raute, const Token&, StringRef, bool, CharSourceRange,
                            const FileEntry* datei, StringRef, StringRef, const Module*,
                            SrcMgr::CharacteristicKind) override {
        if (!datei) return;
        if (Datei von = sm_.getFileEntryForID(sm_.getFileID(raute)); von) e_.einbindungen[von].push_back(datei);
    }

    void MacroExpands(const Token& name, const MacroDefinition& definition, SourceRange, const MacroArgs*) override {
        const MacroInfo* info = definition.getMacroInfo();
        if (!info) return;
        const SourceLocation def = info->getDefinitionLoc();
        if (def.isInvalid() || !def.isFileID()) return;
        Datei definiert = sm_.getFileEntryForID(sm_.getFileID(def));
        if (!e_.eigen(definiert)) return;
        Datei bei = e_.datei_von(name.getLocation());
        if (!e_.eigen(bei) || bei == definiert) return;
        // Checked when the unit is read whole: the file's includes before the name are all known
        // by then, and a macro must have been defined before it was used.
        e_.makros.push_back({name.getLocation(), bei, definiert, name.getIdentifierInfo()->getName().str()});
    }

private:
    Einheit& e_;
    const SourceManager& sm_;
};

class Pruefer : public RecursiveASTVisitor<Pruefer> {
public:
    Pruefer(Einheit& e, ASTContext& kontext) : e_(e), k_(kontext), diag_(kontext.getDiagnostics()) {
        fehler_id_ = diag_.getCustomDiagID(DiagnosticsEngine::Error,
                                           "%0 '%1' is declared in %2, which this file does not include: it compiles "
                                           "only beside a file that does");
        richtung_id_ = diag_.getCustomDiagID(DiagnosticsEngine::Error,
                                             "'%0' of namespace '%1' is named without its namespace, and no \"using "
                                             "namespace %1\" is reachable from this file: it compiles only beside "
                                             "another file that opens the namespace");
    }

    bool shouldVisitTemplateInstantiations() const { return false; }
    bool shouldVisitImplicitCode() const { return false; }

    bool TraverseDecl(Decl* d) {
        if (!d) return true;
        // Nothing outside the tree is walked (the precompiled Qt and standard headers).
        if (!e_.eigen(e_.datei_von(d->getLocation()))) return true;
        auto* dc = dyn_cast<DeclContext>(d);
        if (dc) kontexte_.push_back(dc);
        if (auto* u = dyn_cast<UsingDirectiveDecl>(d)) {
            if (Datei bei = e_.datei_von(u->getLocation()); e_.eigen(bei))
                e_.richtungen.emplace_back(bei, u->getNominatedNamespace()->getPrimaryContext());
            pruefen(u->getIdentLocation(), u->getNominatedNamespace(), "the namespace");
        }
        const bool weiter = RecursiveASTVisitor::TraverseDecl(d);
        if (dc) kontexte_.pop_back();
        return weiter;
    }

    bool VisitCallExpr(CallExpr* c) {
        // A call with arguments may find its function through them (argument-dependent lookup).
        if (c->getNumArgs() > 0)
            if (auto* r = dyn_cast<DeclRefExpr>(c->getCallee()->IgnoreParenImpCasts())) durch_argumente_.insert(r);
        return true;
    }

    bool VisitDeclRefExpr(DeclRefExpr* r) {
        const SourceLocation ort = r->getLocation();
        if (auto* schatten = dyn_cast<UsingShadowDecl>(r->getFoundDecl())) {
            pruefen(ort, schatten->getIntroducer(), "the using-declaration of");
            return true;
        }
        pruefen(ort, r->getDecl(), "the declaration");
        if (!r->hasQualifier() && !durch_argumente_.contains(r)) richtung_pruefen(ort, r->getDecl());
        return true;
    }

    bool VisitMemberExpr(MemberExpr* m) {
        // A member is declared in its class's definition: the file that defines the class.
        pruefen(m->getMemberLoc(), m->getMemberDecl(), "the member");
        // Used through an object of a class of Qt, the class is defined where the file sees it.
        QualType objekt = m->getBase()->getType();
        if (m->isArrow() && !objekt.isNull() && objekt->isPointerType()) objekt = objekt->getPointeeType();
        if (!objekt.isNull() && !objekt->isDependentType())
            if (const CXXRecordDecl* klasse = objekt->getAsCXXRecordDecl())
                definition_pruefen(m->getMemberLoc(), klasse);
        return true;
    }

    bool VisitCXXConstructExpr(CXXConstructExpr* c) {
        if (const CXXRecordDecl* klasse = c->getConstructor()->getParent())
            definition_pruefen(c->getLocation(), klasse);
        return true;
    }

    bool VisitVarDecl(VarDecl* v) {
        if (!isa<ParmVarDecl>(v) && v->isThisDeclarationADefinition() == VarDecl::Definition)
            wert_pruefen(v->getLocation(), v->getType());
        return true;
    }

    bool VisitFieldDecl(FieldDecl* f) {
        wert_pruefen(f->getLocation(), f->getType());
        return true;
    }

    bool VisitCXXRecordDecl(CXXRecordDecl* r) {
        if (!r->isThisDeclarationADefinition() || r->isDependentContext()) return true;
        for (const CXXBaseSpecifier& b : r->bases())
            if (const CXXRecordDecl* basis = b.getType()->getAsCXXRecordDecl())
                definition_pruefen(b.getBaseTypeLoc(), basis);
        return true;
    }

    // A type named as part of a qualified name (ns::Typ::wert) stands with its namespace.
    bool TraverseNestedNameSpecifierLoc(NestedNameSpecifierLoc q) {
        if (q && q.getPrefix() && q.getTypeLoc()) qualifiziert_.insert(q.getTypeLoc().getBeginLoc().getRawEncoding());
        return RecursiveASTVisitor::TraverseNestedNameSpecifierLoc(q);
    }

    bool VisitElaboratedTypeLoc(ElaboratedTypeLoc t) {
        if (t.getQualifierLoc()) qualifiziert_.insert(t.getNamedTypeLoc().getBeginLoc().getRawEncoding());
        return true;
    }

    bool VisitTagTypeLoc(TagTypeLoc t) {
        typ_pruefen(t.getNameLoc(), t.getDecl());
        return true;
    }

    bool VisitTypedefTypeLoc(TypedefTypeLoc t) {
        typ_pruefen(t.getNameLoc(), t.getTypedefNameDecl());
        return true;
    }

    bool VisitTemplateSpecializationTypeLoc(TemplateSpecializationTypeLoc t) {
        if (TemplateDecl* vorlage = t.getTypePtr()->getTemplateName().getAsTemplateDecl())
            typ_pruefen(t.getTemplateNameLoc(), vorlage);
        return true;
    }

    bool VisitUsingTypeLoc(UsingTypeLoc t) {
        pruefen(t.getNameLoc(), t.getFoundDecl()->getIntroducer(), "the using-declaration of");
        return true;
    }

    // The unit's declarations that the parser read (not those of the precompiled headers), then
    // the macros.
    void pruefen(const std::vector<Decl*>& oben) {
        kontexte_.push_back(k_.getTranslationUnitDecl());
        for (Decl* d : oben) TraverseDecl(d);
        kontexte_.pop_back();
        makros_pruefen();
    }

    void makros_pruefen() {
        for (const Einheit::Makro& m : e_.makros)
            if (!e_.erreicht(m.bei, m.definiert)) melden(m.ort, m.bei, "the macro", m.name, m.definiert);
    }

private:
    void typ_pruefen(SourceLocation ort, NamedDecl* d) {
        pruefen(ort, d, "the type");
        if (!qualifiziert_.contains(ort.getRawEncoding())) richtung_pruefen(ort, d);
    }

    // Some declaration of d is reachable from the file that names it.
    void pruefen(SourceLocation ort, const NamedDecl* d, const char* was) {
        if (!d) return;
        Datei bei = e_.datei_von(ort);
        if (!e_.eigen(bei)) return;
        Datei erste = nullptr;
        for (const Decl* r : d->redecls()) {
            Datei dort = e_.datei_von(r->getLocation());
            if (e_.erreicht(bei, dort)) return;
            if (!erste) erste = dort;
        }
        if (erste) melden(ort, bei, was, d->getQualifiedNameAsString(), erste);
    }

    // The definition of a class is reachable where an object or a member of it is made or used.
    void definition_pruefen(SourceLocation ort, const CXXRecordDecl* klasse) {
        const CXXRecordDecl* def = klasse->getDefinition();
        if (!def) return;
        Datei bei = e_.datei_von(ort);
        if (!e_.eigen(bei)) return;
        Datei dort = e_.datei_von(def->getLocation());
        if (!e_.erreicht(bei, dort) || !e_.qt_erreicht(bei, dort))
            melden(ort, bei, "the definition of", def->getQualifiedNameAsString(), dort);
    }

    void wert_pruefen(SourceLocation ort, QualType typ) {
        if (typ.isNull() || typ->isDependentType()) return;
        const Type* t = typ->getBaseElementTypeUnsafe();
        if (const CXXRecordDecl* klasse = t->getAsCXXRecordDecl()) definition_pruefen(ort, klasse);
    }

    // A name of a namespace of the tree, named without that namespace outside it: some
    // "using namespace" of it is reachable from the file.
    void richtung_pruefen(SourceLocation ort, const NamedDecl* d) {
        if (!d || kontexte_.empty()) return;
        const DeclContext* dc = d->getDeclContext();
        if (isa<EnumDecl>(dc)) dc = dc->getParent();  // the values of an unscoped enum
        while (dc &&
               (dc->isInlineNamespace() || (isa<NamespaceDecl>(dc) && cast<NamespaceDecl>(dc)->isAnonymousNamespace())))
            dc = dc->getParent();
        const auto* ns = dyn_cast_or_null<NamespaceDecl>(dc);
        if (!ns) return;
        Datei bei = e_.datei_von(ort);
        if (!e_.eigen(bei) || !e_.eigen(e_.datei_von(d->getLocation()))) return;
        const DeclContext* primaer = ns->getPrimaryContext();
        if (primaer->Encloses(kontexte_.back())) return;
        // A base class named inside a class derived from it (its constructor's initializers).
        if (const auto* basis = dyn_cast<CXXRecordDecl>(d); basis && basis->hasDefinition())
            for (const DeclContext* c = kontexte_.back(); c; c = c->getParent())
                if (const auto* r = dyn_cast<CXXRecordDecl>(c); r && r->hasDefinition() && r->isDerivedFrom(basis))
                    return;
        for (const auto& [datei, geoeffnet] : e_.richtungen)
            if (geoeffnet == primaer && e_.erreicht(bei, datei)) return;
        if (!gemeldet_.insert({bei, d}).second) return;
        diag_.Report(ort, richtung_id_) << d->getNameAsString() << ns->getQualifiedNameAsString();
    }

    void melden(SourceLocation ort, Datei bei, const char* was, const std::string& name, Datei dort) {
        if (!gemeldet_.insert({bei, dort}).second) return;  // once per file and missing include
        llvm::StringRef pfad = dort->tryGetRealPathName();
        diag_.Report(ort, fehler_id_) << was << name << (pfad.empty() ? dort->getName() : pfad);
    }

    Einheit& e_;
    ASTContext& k_;
    DiagnosticsEngine& diag_;
    unsigned fehler_id_ = 0;
    unsigned richtung_id_ = 0;
    std::vector<const DeclContext*> kontexte_;
    llvm::DenseSet<const DeclRefExpr*> durch_argumente_;
    llvm::DenseSet<unsigned> qualifiziert_;
    std::set<std::pair<const void*, const void*>> gemeldet_;
};

bool instanz(const Decl* d) {
    if (const auto* f = dyn_cast<FunctionDecl>(d)) return f->isTemplateInstantiation();
    if (const auto* r = dyn_cast<CXXRecordDecl>(d)) return isTemplateInstantiation(r->getTemplateSpecializationKind());
    if (const auto* v = dyn_cast<VarDecl>(d)) return isTemplateInstantiation(v->getTemplateSpecializationKind());
    return false;
}

class Verbraucher : public ASTConsumer {
public:
    explicit Verbraucher(std::shared_ptr<Einheit> e) : e_(std::move(e)) {}

    bool HandleTopLevelDecl(DeclGroupRef gruppe) override {
        // The parser hands over the instances of templates too: their code is the template's,
        // checked where the template is written.
        for (Decl* d : gruppe)
            if (!instanz(d)) oben_.push_back(d);
        return true;
    }

    void HandleTranslationUnit(ASTContext& kontext) override {
        if (kontext.getDiagnostics().hasErrorOccurred()) return;
        Pruefer p(*e_, kontext);
        p.pruefen(oben_);
    }

private:
    std::shared_ptr<Einheit> e_;
    std::vector<Decl*> oben_;
};

std::string mit_trenner(std::string pfad) {
    if (!pfad.empty() && pfad.back() != '/') pfad += '/';
    return pfad;
}

class Eigenstaendig : public PluginASTAction {
protected:
    std::unique_ptr<ASTConsumer> CreateASTConsumer(CompilerInstance& ci, llvm::StringRef) override {
        auto e = std::make_shared<Einheit>();
        e->sm = &ci.getSourceManager();
        e->fm = &ci.getFileManager();
        for (const HeaderSearchOptions::Entry& eintrag : ci.getHeaderSearchOpts().UserEntries)
            e->suchpfade.push_back(eintrag.Path);
        e->quelle = quelle_;
        e->bau = bau_;
        ci.getPreprocessor().addPPCallbacks(std::make_unique<Einbindungsbeobachter>(*e, ci.getSourceManager()));
        return std::make_unique<Verbraucher>(e);
    }

    bool ParseArgs(const CompilerInstance& ci, const std::vector<std::string>& argumente) override {
        for (const std::string& a : argumente) {
            if (llvm::StringRef(a).startswith("quelle="))
                quelle_ = mit_trenner(a.substr(7));
            else if (llvm::StringRef(a).startswith("bau="))
                bau_ = mit_trenner(a.substr(4));
        }
        if (quelle_.empty()) {
            DiagnosticsEngine& d = ci.getDiagnostics();
            d.Report(
                d.getCustomDiagID(DiagnosticsEngine::Error,
                                  "eigenstaendig: the source tree is not given (-fplugin-arg-eigenstaendig-quelle=)"));
            return false;
        }
        return true;
    }

    ActionType getActionType() override { return AddAfterMainAction; }

private:
    std::string quelle_;
    std::string bau_;
};

}  // namespace

static FrontendPluginRegistry::Add<Eigenstaendig> eintrag("eigenstaendig", "every source file compiles on its own");
