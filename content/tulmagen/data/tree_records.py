"""Topic trees of the browsers written as index records: a tree of nodes is
laid out in pre-order with its levels (1..10), each node's title added to a
titles text file, and the fields of its record in the order a layout names.

A node is `Node(title, fields, children)`; `fields` holds the record's own
fields by name (range row, first and last page, clips...)."""

from dataclasses import dataclass, field

from .framework import TextStore


@dataclass
class Node:
    title: str
    fields: dict = field(default_factory=dict)
    children: list = field(default_factory=list)


def preorder(nodes, level=1):
    """(level, node) of every node, parents before their children."""
    for n in nodes:
        yield level, n
        yield from preorder(n.children, level + 1)


def tree_records(nodes, encode_title, record):
    """(records, titles bytes): record(level, node, title offset, title
    length) gives each node's record."""
    store = TextStore()
    records = []
    for level, n in preorder(nodes):
        if level > 10:
            raise ValueError(f"{n.title}: level {level} is deeper than ten columns")
        offset, length = store.add(encode_title(n.title))
        records.append(record(level, n, offset, length))
    return records, store.bytes()


def check_capacity(nodes, records, first_column, column):
    """The browser's capacities: records, level-1 topics, children of one."""
    if len(nodes) > first_column:
        raise ValueError(f"{len(nodes)} level-1 topics, the browser holds {first_column}")
    for _, n in preorder(nodes):
        if len(n.children) > column:
            raise ValueError(f"{n.title}: {len(n.children)} children, a column holds {column}")
    return records
