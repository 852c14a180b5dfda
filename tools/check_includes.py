#!/usr/bin/env python3
"""Checks the repository's includes against the layer table (tools/layers.txt).

Fails, naming file and line, on an include that reaches a folder its folder may not see, on a
detail/ header included from outside the folder that holds it (tests may), and on sub-folders of
one module that include each other in a circle (printing the circle; tests are left out). Usage: check_includes.py [ROOT]
"""

import os
import re
import sys

SOURCE_EXTENSIONS = (".h", ".hpp", ".inl", ".c", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


class Table:
    def __init__(self, path):
        self.rules = {}  # folder -> set of folders (or {"*"})
        self.cycles = []  # (module, set of sub-folders, line number)
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                head, _, rest = line.partition(":")
                words = rest.split()
                if head.startswith("cycle "):
                    self.cycles.append((head[len("cycle "):].strip(), set(words), number))
                else:
                    self.rules[head.strip()] = set(words)
        self.modules = {k for k in self.rules if "/" not in k}
        self.engine_folders = {k for k in self.rules if k.startswith("engine/")}
        if self.engine_folders:
            self.modules.add("engine")
        for folder, seen in self.rules.items():
            if "engine" in seen:
                self.rules[folder] = (seen - {"engine"}) | self.engine_folders

    def may_see(self, folder, target, in_tests):
        if folder == target:
            return True
        seen = self.rules.get(folder, set())
        if "*" in seen or target in seen:
            return True
        if in_tests and target.startswith("engine/"):
            return True
        return False


def folder_of(path):
    """The table's folder of a repository path: engine/<sub> or the top folder."""
    parts = path.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    return parts[0]


def sources(root, table):
    for top in sorted(table.modules):
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def includes(root, path, table):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match and match.group(1).split("/")[0] in table.modules:
                yield number, match.group(1)


def find_cycles(graph):
    """Strongly connected components of more than one node (Tarjan), each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(graph.get(node, {})):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.append(other)
                if other == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def one_circle(graph, members):
    """A shortest circle through the first member, inside the component."""
    start = members[0]
    paths = {start: [start]}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for other in sorted(graph.get(node, {})):
            if other == start:
                return paths[node] + [start]
            if other in members and other not in paths:
                paths[other] = paths[node] + [other]
                queue.append(other)
    return members + [start]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    table = Table(os.path.join(root, "tools", "layers.txt"))
    problems = []
    subgraphs = {}  # module -> {sub-folder -> {sub-folder -> (file, line, include)}}

    for path in sources(root, table):
        folder = folder_of(path)
        in_tests = "/tests/" in path
        for number, target_path in includes(root, path, table):
            target = folder_of(target_path)
            if not table.may_see(folder, target, in_tests):
                problems.append(f'{path}:{number}: includes "{target_path}": {folder} may not see {target}')
                continue
            if "/detail/" in target_path and not in_tests:
                owner = target_path.split("/detail/", 1)[0] + "/"
                if not path.startswith(owner):
                    problems.append(f'{path}:{number}: includes "{target_path}": a detail header of {owner[:-1]}')
            if in_tests or folder == "engine" or folder.startswith("engine/") or target != folder:
                continue
            parts, target_parts = path.split("/"), target_path.split("/")
            source_sub = parts[1] if len(parts) > 2 else "(root)"
            target_sub = target_parts[1] if len(target_parts) > 2 else "(root)"
            if source_sub != target_sub:
                edges = subgraphs.setdefault(folder, {}).setdefault(source_sub, {})
                edges.setdefault(target_sub, (path, number, target_path))

    used = set()
    for module in sorted(subgraphs):
        graph = subgraphs[module]
        for members in find_cycles(graph):
            excused = [c for c in table.cycles if c[0] == module and set(members) <= c[1]]
            if excused:
                used.update(c[2] for c in excused)
                continue
            circle = one_circle(graph, members)
            lines = [f"{module}: sub-folders include each other in a circle: {' -> '.join(circle)}",
                     f"  (all in the circle: {' '.join(members)})"]
            for a, b in zip(circle, circle[1:]):
                path, number, target_path = graph[a][b]
                lines.append(f'  {path}:{number}: includes "{target_path}"')
            problems.append("\n".join(lines))
    for module, members, number in table.cycles:
        if number not in used:
            problems.append(f"tools/layers.txt:{number}: no circle of {module} needs this exception any more: "
                            f"remove it ({' '.join(sorted(members))})")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include problem(s); the allowed folders are listed in tools/layers.txt")
        return 1
    print("includes follow tools/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
